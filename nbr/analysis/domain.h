#pragma once

#include <string_view>

namespace nbr {

// The strain domains of NBR 6118:2014, 17.2.2, in the order the pivot path meets them.
enum class Domain { One, Two, Three, Four, FourA, Five };

// Short stable codes for files, tables and the window.
constexpr std::string_view DomainCode(Domain domain) {
  switch (domain) {
    case Domain::One:
      return "1";
    case Domain::Two:
      return "2";
    case Domain::Three:
      return "3";
    case Domain::Four:
      return "4";
    case Domain::FourA:
      return "4a";
    case Domain::Five:
      return "5";
  }
  return "";
}

}  // namespace nbr
