/*
 * Splits a float's magnitude into seven significant digits and a decimal exponent. It prints the
 * value in scientific notation with six decimals, then cuts the text apart.
 */
#include "calc/sevendigits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace modRun {

SevenDigits SevenDigitsOf(float value) {
  // d.dddddde±XX
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 6);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  SevenDigits form;
  // This takes the leading digit, then the six after the decimal point: 317.8 prints as
  // 3.178000e+02, which gives 3178000.
  form.digits += text[0];
  form.digits += text.substr(2, 6);
  std::string_view exponent = text.substr(text.find('e') + 1);
  // from_chars does not accept a leading plus, so it is removed; a minus stays and is parsed, and
  // 02 reads as 2.
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), form.exponent);
  return form;
}

}  // namespace modRun
