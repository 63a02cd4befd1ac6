/*
 * Formats numbers for drawings with a decimal comma and builds the bar and stirrup labels from
 * them; NumberText supplies every diameter, spacing and length, so its rounding shows in each
 * label.
 */
#include "cad/labels.h"

#include <charconv>

namespace cad {

std::string NumberText(double value, int decimals) {
  // to_chars: the point whatever the C locale says.
  char text[64];
  // With decimals 0 the fixed format writes no point, so 345.4 gives "345" and the trimming below
  // is skipped.
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string s(text, end);
  if (const auto dot = s.find('.'); dot != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') {
      s.pop_back();
    } else {
      s[dot] = ',';
    }
  }
  // A small negative such as -0.04 prints "-0.0", trims to "-0" and is shown as "0".
  if (s == "-0") s = "0";
  return s;
}

std::string FixedText(double value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string s(text, end);
  if (const auto dot = s.find('.'); dot != std::string::npos) s[dot] = ',';
  // Only signs, zeros and the comma left means the value rounded to zero: -0.001 at two places
  // gives "-0,00", written "0,00".
  if (s.find_first_not_of("-0,") == std::string::npos && s.front() == '-') s.erase(0, 1);
  return s;
}

std::string DiameterText(double mm) { return "φ" + NumberText(mm); }

namespace {

std::string LengthText(std::optional<double> cm) {
  if (!cm) return "";
  return " C=" + NumberText(*cm, 0);
}

}  // namespace

std::string BarLabel(int count, const std::string& mark, double diameterMm,
                     std::optional<double> lengthCm) {
  std::string label = std::to_string(count) + " ";
  if (!mark.empty()) label += mark + " ";
  return label + DiameterText(diameterMm) + LengthText(lengthCm);
}

std::string StirrupLabel(std::optional<int> count, const std::string& mark, double diameterMm,
                         double spacingCm, std::optional<double> lengthCm) {
  std::string label;
  if (count) label += std::to_string(*count) + " ";
  if (!mark.empty()) label += mark + " ";
  return label + DiameterText(diameterMm) + " c/" + NumberText(spacingCm) + LengthText(lengthCm);
}

}  // namespace cad
