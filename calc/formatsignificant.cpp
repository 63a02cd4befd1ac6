/*
 * Lays out a float's up to seven significant digits from SevenDigitsOf positionally around its
 * decimal exponent, without trailing zeros.
 */
#include "calc/formatsignificant.h"

#include <cmath>

#include "calc/sevendigits.h"

namespace modRun {

std::string FormatSignificant(float value, const NumberFormat& format) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";  // also for -0, which reads as an odd "-0"

  const SevenDigits form = SevenDigitsOf(value);
  std::string digits = form.digits;
  const int exponent = form.exponent;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int digitCount = static_cast<int>(digits.size());
  std::string integer;
  std::string fraction;
  if (exponent < 0) {
    integer = "0";
    // -exponent-1 zeros precede the digits: exponent -3 with digits 207 gives fraction 00207.
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= digitCount) {
    // Digits ending at or before the units place are padded: 1e7 has digit 1, exponent 7, so seven
    // zeros follow.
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
