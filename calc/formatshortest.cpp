/*
 * Writes floats and doubles as the shortest to_chars text that reads back exactly, with the
 * locale's separator. Also widens a float to the double its shortest text spells.
 */
#include "calc/formatshortest.h"

#include <array>
#include <charconv>

namespace modRun {
namespace {

template <typename Real>
std::string Shortest(Real value, const NumberFormat& format) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, format.decimal);
  }
  return text;
}

}  // namespace

std::string FormatShortest(float value, const NumberFormat& format) {
  return Shortest(value, format);
}

std::string FormatShortest(double value, const NumberFormat& format) {
  return Shortest(value, format);
}

double DecimalOf(float value) {
  // Formatted with "." so from_chars, which reads only ".", can parse it; on failure decimal keeps
  // the widened float.
  const std::string text = Shortest(value, NumberFormat{".", ","});
  double decimal = value;
  std::from_chars(text.data(), text.data() + text.size(), decimal);
  return decimal;
}

}  // namespace modRun
