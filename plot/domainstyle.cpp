/*
 * Maps a strain domain's name to its curve colour through a fixed table, and turns a name,
 * possibly a dashed range, into its legend text.
 */
#include "plot/domainstyle.h"

#include <array>
#include <utility>

namespace plot {

Rgb DomainColour(std::string_view domain) {
  // Okabe and Ito's palette.
  static constexpr std::array<std::pair<std::string_view, Rgb>, 8> kColours{{
      {"1", {0xCC, 0x79, 0xA7}},
      {"2", {0x00, 0x72, 0xB2}},
      {"3", {0xE6, 0x9F, 0x00}},
      {"3-4", {0xE6, 0x9F, 0x00}},
      {"4", {0xD5, 0x5E, 0x00}},
      {"4a", {0x56, 0xB4, 0xE9}},
      {"5", {0x00, 0x9E, 0x73}},
      {"4a-5", {0x00, 0x9E, 0x73}},
  }};
  for (const auto& [name, colour] : kColours) {
    if (name == domain) return colour;
  }
  // Any name not in the table, including an empty one, falls back to grey.
  return {0x77, 0x77, 0x77};
}

std::string DomainLegend(std::string_view domain) {
  // Only the first dash splits, so "3-4" gives "domínios 3 e 4".
  const std::size_t dash = domain.find('-');
  if (dash == std::string_view::npos) return "domínio " + std::string(domain);
  return "domínios " + std::string(domain.substr(0, dash)) + " e " +
         std::string(domain.substr(dash + 1));
}

}  // namespace plot
