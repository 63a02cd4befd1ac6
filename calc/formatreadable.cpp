/*
 * Writes a double for a sentence. Its decimal magnitude picks positional notation for -6 to 14 and
 * scientific notation beyond, both through std::to_chars with `digits` significant places.
 * Trailing fractional zeros are then trimmed and the locale's separator swapped in.
 */
#include "calc/formatreadable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace modRun {
namespace {

// Beyond these the positional form is all zeros: a power of ten reads better.
constexpr int kSmallestPositional = -6;
constexpr int kLargestPositional = 14;

void DropTrailingZeros(std::string& digits) {
  // Only zeros after a point are dropped, so an integer text such as "9675" keeps its zeros.
  if (digits.find('.') == std::string::npos) return;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
}

std::string Scientific(double value, int digits) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, digits - 1);
  const std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  DropTrailingZeros(mantissa);
  // "e-07" and "e+308" as "e-7" and "e308".
  const bool negative = text[e + 1] == '-';
  // The character after 'e' is the sign; leading exponent zeros are skipped but the last digit is
  // kept, so "e+00" becomes "e0".
  std::size_t first = e + 2;
  while (first + 1 < text.size() && text[first] == '0') ++first;
  return mantissa + "e" + (negative ? "-" : "") + text.substr(first);
}

std::string Positional(double value, int digits, int magnitude) {
  // Gives `digits` significant places and never fewer than zero decimals. For 650.34, magnitude 2
  // and 4 digits give 1 decimal, "650.3"; for 9674.69, magnitude 3 gives 0, "9675".
  const int decimals = std::max(digits - 1 - magnitude, 0);
  std::array<char, 400> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  DropTrailingZeros(text);
  return text;
}

}  // namespace

std::string FormatReadable(double value, const NumberFormat& format, int digits) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  digits = std::clamp(digits, 1, 17);
  // The power of ten of the leading digit: 0.00207052 gives -3, so positional with 6 decimals.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  std::string text = magnitude < kSmallestPositional || magnitude > kLargestPositional
                         ? Scientific(value, digits)
                         : Positional(value, digits, magnitude);
  if (text == "-0") return "0";
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, format.decimal);
  }
  return text;
}

}  // namespace modRun
