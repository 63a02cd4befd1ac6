#include "calc/formatsignificant.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace modRun {

std::string FormatSignificant(float value, const NumberFormat& format) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";  // also for -0, which reads as an odd "-0"

  // d.dddddde±XX: the 7 significant digits and the power of ten of the first one.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 6);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::string digits;
  digits += text[0];
  digits += text.substr(2, 6);
  int exponent = 0;
  const std::string_view exponentText = text.substr(text.find('e') + 1);
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);

  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int digitCount = static_cast<int>(digits.size());
  std::string integer;
  std::string fraction;
  if (exponent < 0) {
    integer = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= digitCount) {
    integer = digits + std::string(static_cast<std::size_t>(exponent + 1 - digitCount), '0');
  } else {
    integer = digits.substr(0, static_cast<std::size_t>(exponent + 1));
    fraction = digits.substr(static_cast<std::size_t>(exponent + 1));
  }

  std::string out = value < 0 ? "-" : "";
  out += integer;
  if (!fraction.empty()) out += format.decimal + fraction;
  return out;
}

}  // namespace modRun
