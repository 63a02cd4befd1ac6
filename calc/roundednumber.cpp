#include "calc/roundednumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "calc/formatreadable.h"

namespace modRun {

std::optional<std::string> RoundedNumber(double value, int decimals, Rounding rounding,
                                         const NumberFormat& format) {
  // Below this, the value in units of the last digit is an exact integer in 64 bits.
  constexpr double kLargest = 1e12;
  constexpr int kMostDecimals = 6;
  if (!std::isfinite(value) || std::fabs(value) >= kLargest || decimals < 0 ||
      decimals > kMostDecimals) {
    return std::nullopt;
  }
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::fixed, decimals);
  if (written.ec != std::errc{}) return std::nullopt;
  // The nearest decimal, as a count of the last digit's units.
  long long units = 0;
  for (const char* c = text.data(); c != written.ptr; ++c) {
    if (*c >= '0' && *c <= '9') units = units * 10 + (*c - '0');
  }
  if (value < 0) units = -units;
  double nearest = 0;
  std::from_chars(text.data(), written.ptr, nearest);
  // One unit of the last digit toward or away from zero, when the nearest went the
  // other way.
  const long long outward = value < 0 ? -1 : 1;
  if (rounding == Rounding::TowardZero && std::fabs(nearest) > std::fabs(value)) units -= outward;
  if (rounding == Rounding::AwayFromZero && std::fabs(nearest) < std::fabs(value)) {
    units += outward;
  }

  const unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units)
                                                 : static_cast<unsigned long long>(units);
  std::string digits = std::to_string(magnitude);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string rounded = units < 0 ? "-" : "";
  rounded += digits.substr(0, digits.size() - places);
  if (places > 0) rounded += format.decimal + digits.substr(digits.size() - places);
  return rounded;
}

std::string ReadAs(double value, Reading reading, const NumberFormat& format) {
  if (auto rounded = RoundedNumber(value, reading.decimals, reading.rounding, format)) {
    return std::move(*rounded);
  }
  return FormatReadable(value, format);
}

std::string UtilisationText(double value, const NumberFormat& format) {
  return ReadAs(value, kUtilisationReading, format);
}

}  // namespace modRun
