/*
 * Turns the memorial's numbers into strings in the user's notation. Most functions hand the value
 * to modRun's readable formatting or to a ReadAs reading, then append a unit, a symbol or a noun.
 * Fixed alone builds its digits with std::to_chars and then swaps the point for the notation's
 * decimal separator. Amount underlies Quantity, PerMille and FieldAmount, so a change to how a
 * unit is joined reaches all of them.
 */
#include "memorial/quantities.h"

#include <array>
#include <charconv>
#include <cmath>

#include "calc/formatreadable.h"
#include "calc/roundednumber.h"

namespace memorial {

std::string Number(double value, const modRun::NumberFormat& format) {
  return modRun::FormatReadable(value, format);
}

std::string Fixed(double value, int decimals, const modRun::NumberFormat& format) {
  // Infinite and NaN values are left to Number rather than written by to_chars.
  if (!std::isfinite(value)) return Number(value, format);
  std::array<char, 400> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  // On a to_chars error the string is built from an empty range, so the result is empty and never
  // partial digits.
  std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  // A negative value that rounds to zero is zero.
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  // For example, Fixed(-0.0004, 2, f) gets "-0.00" from to_chars. The line above drops the sign,
  // and here the '.' becomes f.decimal. Fixed form writes at most one point.
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, format.decimal);
  }
  return text;
}

std::string Utilisation(double value, const modRun::NumberFormat& format) {
  return modRun::ReadAs(value, modRun::kUtilisationReading, format);
}

std::string Capacity(double value, const modRun::NumberFormat& format) {
  return modRun::ReadAs(value, modRun::kCapacityReading, format);
}

std::string RequiredArea(double value, const modRun::NumberFormat& format) {
  return modRun::ReadAs(value, modRun::kRequiredAreaReading, format) + " cm²";
}

std::string Amount(double value, std::string_view unit, const modRun::NumberFormat& format) {
  std::string text = Number(value, format);
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

std::string Quantity(std::string_view symbol, double value, std::string_view unit,
                     const modRun::NumberFormat& format) {
  return std::string(symbol) + " = " + Amount(value, unit, format);
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  // Only a count of exactly 1 takes the singular, so zero reads "0 pilares".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string PerMille(double strain, const modRun::NumberFormat& format) {
  return Amount(1000 * strain, "‰", format);
}

std::string FieldSymbol(nbr::FieldId field) { return std::string(nbr::FieldOf(field).symbol); }

std::string FieldAmount(nbr::FieldId field, double value, const modRun::NumberFormat& format) {
  return Amount(value, nbr::FieldOf(field).unit, format);
}

}  // namespace memorial
