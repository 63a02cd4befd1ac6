#include "calc/formatreadable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace modRun {

std::string FormatReadable(double value, const NumberFormat& format) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  constexpr int kSignificant = 4;
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::clamp(kSignificant - 1 - magnitude, 0, 17);
  std::array<char, 400> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") return "0";
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, format.decimal);
  }
  return text;
}

}  // namespace modRun
