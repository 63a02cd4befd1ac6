#include "calc/formatpattern.h"

#include <cmath>
#include <string>

#include "calc/sevendigits.h"

namespace modRun {
namespace {

struct PatternShape {
  int minIntegerDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
};

PatternShape ShapeOf(std::string_view pattern) {
  PatternShape shape;
  const std::size_t point = pattern.find('.');
  const std::string_view integerPart = pattern.substr(0, point);
  for (const char ch : integerPart) {
    if (ch == '0') ++shape.minIntegerDigits;
  }
  if (point == std::string_view::npos) return shape;
  const std::string_view fractionPart = pattern.substr(point + 1);
  for (std::size_t i = 0; i < fractionPart.size(); ++i) {
    if (fractionPart[i] != '0' && fractionPart[i] != '#') continue;
    ++shape.maxDecimals;
    // Every place up to the last "0" is shown, so "0.#0" always has two decimals.
    if (fractionPart[i] == '0') shape.minDecimals = shape.maxDecimals;
  }
  return shape;
}

}  // namespace

std::string FormatPattern(float value, std::string_view pattern, const NumberFormat& format) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
  const PatternShape shape = ShapeOf(pattern);
  const bool negative = value < 0;
  const SevenDigits form = SevenDigitsOf(value);

  // Lay the digits on a fixed grid: integer digits, then exactly maxDecimals places.
  // Rounding works on the 7-digit decimal form, half away from zero, so a float
  // written 0.525 shows 0,53 although its binary value lies just below 0.525.
  const int integerDigits = form.exponent + 1;
  const int places = integerDigits + shape.maxDecimals;  // digits kept, may be <= 0
  std::string kept;
  bool roundUp = false;
  if (places >= 0) {
    for (int i = 0; i < places; ++i) {
      kept += i < static_cast<int>(form.digits.size()) ? form.digits[i] : '0';
    }
    roundUp = places < static_cast<int>(form.digits.size()) && form.digits[places] >= '5';
  }
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(0, 1, '1');
    }
  }
  // kept now holds the rounded value times 10^maxDecimals.
  if (static_cast<int>(kept.size()) < shape.maxDecimals) {
    kept.insert(0, shape.maxDecimals - kept.size(), '0');
  }
  std::string integer = kept.substr(0, kept.size() - shape.maxDecimals);
  std::string fraction = kept.substr(kept.size() - shape.maxDecimals);

  const std::size_t firstNonZero = integer.find_first_not_of('0');
  integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
  if (static_cast<int>(integer.size()) < shape.minIntegerDigits) {
    integer.insert(0, shape.minIntegerDigits - integer.size(), '0');
  }
  while (static_cast<int>(fraction.size()) > shape.minDecimals && fraction.back() == '0') {
    fraction.pop_back();
  }

  std::string text;
  // No minus sign in front of a value that shows as zero.
  const bool showsZero = kept.find_first_not_of('0') == std::string::npos;
  if (negative && !showsZero) text += '-';
  text += integer;
  if (!fraction.empty()) text += format.decimal + fraction;
  return text;
}

}  // namespace modRun
