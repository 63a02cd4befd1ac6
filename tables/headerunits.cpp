#include "tables/headerunits.h"

#include <charconv>
#include <variant>

#include "calc/blanks.h"
#include "calc/parsesingle.h"

namespace tables {

std::string ScaledNumber(std::string_view text, int powerOfTen,
                         const modRun::NumberFormat& format) {
  if (powerOfTen == 0 || !std::holds_alternative<double>(modRun::ReadDouble(text, format))) {
    return std::string(text);
  }
  // The exponent carries the power of ten, so the decimal digits stay exact.
  const std::string_view number = modRun::TrimBlanks(text);
  const std::size_t e = number.find_first_of("eE");
  if (e == std::string_view::npos) return std::string(number) + "e" + std::to_string(powerOfTen);
  std::string_view digits = number.substr(e + 1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  long long exponent = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  // An exponent this far out leaves the value 0 or out of range: scaling changes nothing.
  constexpr long long kFar = 1'000'000'000'000'000'000;
  if (error != std::errc{} || end != digits.data() + digits.size() || exponent > kFar ||
      exponent < -kFar) {
    return std::string(text);
  }
  return std::string(number.substr(0, e)) + "e" + std::to_string(exponent + powerOfTen);
}

}  // namespace tables
