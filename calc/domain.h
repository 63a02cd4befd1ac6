#pragma once

#include <string_view>

namespace modRun {

// The three scans, named by the strain domains they cover.
enum class Domain { Two = 0, ThreeFour = 1, FourAFive = 2 };

inline constexpr Domain kAllDomains[] = {Domain::Two, Domain::ThreeFour, Domain::FourAFive};

constexpr std::string_view DomainName(Domain domain) {
  switch (domain) {
    case Domain::Two:
      return "2";
    case Domain::ThreeFour:
      return "3-4";
    case Domain::FourAFive:
      return "4a-5";
  }
  return "";
}

}  // namespace modRun
