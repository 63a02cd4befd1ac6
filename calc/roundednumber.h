#pragma once

#include <optional>
#include <string>

#include "calc/numberformat.h"

namespace modRun {

// Which way a number is rounded for people: the way that keeps the reading on the safe
// side. A capacity shrinks, a utilisation grows, a demand goes to the nearest.
enum class Rounding {
  Nearest,
  TowardZero,    // |rounded| ≤ |value|
  AwayFromZero,  // |rounded| ≥ |value|
};

// The value with exactly `decimals` digits after the locale's decimal separator
// ("0,700", "13612"), rounded as asked. A value stands for the decimal it reads back
// from, so 0.7 rounded up to three digits is 0,700, not 0,701. nullopt for a value that
// is not finite or too large to round in whole units (≥ 10^12).
std::optional<std::string> RoundedNumber(double value, int decimals, Rounding rounding,
                                         const NumberFormat& format);

// A utilisation as every output shows it, the tool's tables, its messages, the memorial
// and the dialogs: three decimals, rounded up ("1,028" for 1,0275). A value that cannot be
// rounded so keeps four significant digits.
inline constexpr int kUtilisationDecimals = 3;
std::string UtilisationText(double value, const NumberFormat& format);

}  // namespace modRun
