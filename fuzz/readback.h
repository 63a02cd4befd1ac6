#pragma once

// What a formatted number must read back as, worked out independently of the core's
// own formatting and parsing (C stdio instead of to_chars/from_chars), and the shapes
// of the texts. Shared by the fuzz targets and the hardening tests.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace readback {

// The float nearest to a plain decimal text ("-123.4e-5"), as a C locale strtof reads
// it; nullopt when it lies beyond the float range.
inline std::optional<float> NearestFloat(const std::string& plain) {
  const float value = std::strtof(plain.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// A finite float's correctly rounded 7-significant-digit decimal form, as the integer
// m (1000000..9999999, or 0) and the power of ten of its first digit, so that the form
// is m·10^(exponent−6).
struct SevenDigits {
  bool negative = false;
  std::uint64_t m = 0;
  int exponent = 0;
};

inline SevenDigits SevenDigitsOf(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
  const std::string_view text(buffer);
  SevenDigits form;
  std::size_t pos = 0;
  if (text[pos] == '-') {
    form.negative = true;
    ++pos;
  }
  for (; pos < text.size() && text[pos] != 'e'; ++pos) {
    if (text[pos] != '.') form.m = form.m * 10 + static_cast<std::uint64_t>(text[pos] - '0');
  }
  form.exponent = std::atoi(buffer + pos + 1);
  return form;
}

// The nearest float to ±digits·10^exponent; nullopt beyond the float range.
inline std::optional<float> NearestFloat(bool negative, std::uint64_t digits, int exponent) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%s%llue%d", negative ? "-" : "",
                static_cast<unsigned long long>(digits), exponent);
  return NearestFloat(std::string(buffer));
}

// What a pattern with `places` decimals ("0.#0": 2, "######0": 0) stands for: the
// float's 7-significant-digit decimal form rounded to `places` decimals, halves away
// from zero, read as the nearest float. nullopt when that lies beyond the float range.
inline std::optional<float> PatternReadBack(float value, int places) {
  const SevenDigits form = SevenDigitsOf(value);
  // Digits of m that fall behind the last shown place.
  const int dropped = 6 - form.exponent - places;
  if (dropped <= 0) return NearestFloat(form.negative, form.m, form.exponent - 6);
  if (dropped > 7) return NearestFloat(form.negative, 0, 0);  // below half of the last place
  std::uint64_t unit = 1;
  for (int i = 0; i < dropped; ++i) unit *= 10;
  return NearestFloat(form.negative, (form.m + unit / 2) / unit, -places);
}

// What FormatSignificant stands for: the 7-significant-digit form as the nearest
// float (not always the float itself: some floats need 8 or 9 digits).
inline std::optional<float> SignificantReadBack(float value) {
  const SevenDigits form = SevenDigitsOf(value);
  return NearestFloat(form.negative, form.m, form.exponent - 6);
}

// Both absent, or both present with equal values (0 and -0 count as equal: the
// patterns never show a minus sign on a zero).
inline bool SameReading(std::optional<float> a, std::optional<float> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || *a == *b;
}

inline bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

// An optional minus, then integer digits without superfluous leading zeros.
inline bool IsPlainInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return AllDigits(text) && (text.size() == 1 || text.front() != '0');
}

// "######0": an integer, no minus sign in front of 0.
inline bool IsMomentText(std::string_view text) { return IsPlainInteger(text) && text != "-0"; }

// "0.#0": an integer part, the decimal separator, exactly two decimals.
inline bool IsRatioText(std::string_view text, std::string_view decimal) {
  const std::size_t at = text.find(decimal);
  if (at == std::string_view::npos) return false;
  const std::string_view fraction = text.substr(at + decimal.size());
  return IsPlainInteger(text.substr(0, at)) && fraction.size() == 2 && AllDigits(fraction) &&
         !(text.front() == '-' && text.find_first_not_of("0", 1) == at && fraction == "00");
}

// FormatSignificant: positional, no exponent, no trailing fractional zeros.
inline bool IsSignificantText(std::string_view text, std::string_view decimal) {
  const std::size_t at = text.find(decimal);
  if (at == std::string_view::npos) return IsPlainInteger(text) && text != "-0";
  const std::string_view fraction = text.substr(at + decimal.size());
  return IsPlainInteger(text.substr(0, at)) && AllDigits(fraction) && fraction.back() != '0';
}

}  // namespace readback
