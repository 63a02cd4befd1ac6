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

// How a kind of quantity is shown wherever people read it (the tool's table, the
// memorial): its decimals and the safe way to round them.
struct Reading {
  int decimals = 0;
  Rounding rounding = Rounding::Nearest;
};

// Capacities in whole kN·cm, never promising more than the section gives.
inline constexpr Reading kCapacityReading{0, Rounding::TowardZero};
// Demands in whole kN and kN·cm.
inline constexpr Reading kForceReading{0, Rounding::Nearest};
// A required area (As,calc) to 0,01 cm², rounded up: never less steel than the section takes.
inline constexpr Reading kRequiredAreaReading{2, Rounding::AwayFromZero};
// Utilisations to 0,001, a failing one never reading 1,000 or less.
inline constexpr Reading kUtilisationReading{3, Rounding::AwayFromZero};

// The value read so; a value RoundedNumber cannot round (not finite, 10^12 or more)
// in four significant digits instead.
std::string ReadAs(double value, Reading reading, const NumberFormat& format);

// A utilisation as every output shows it, the tool's tables, its messages, the memorial
// and the dialogs ("1,028" for 1,0275).
inline constexpr int kUtilisationDecimals = kUtilisationReading.decimals;
std::string UtilisationText(double value, const NumberFormat& format);

}  // namespace modRun
