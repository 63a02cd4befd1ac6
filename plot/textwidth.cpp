#include "plot/textwidth.h"

#include <array>

namespace plot {
namespace {

// Advance widths of DejaVu Sans in em, for the printable ASCII characters from ' '.
constexpr std::array<double, 95> kAsciiWidths{
    0.318, 0.401, 0.460, 0.838, 0.636, 0.950, 0.780, 0.275, 0.390, 0.390,  //  !"#$%&'()
    0.500, 0.838, 0.318, 0.361, 0.318, 0.337, 0.636, 0.636, 0.636, 0.636,  // *+,-./0123
    0.636, 0.636, 0.636, 0.636, 0.636, 0.636, 0.337, 0.337, 0.838, 0.838,  // 456789:;<=
    0.838, 0.531, 1.000, 0.684, 0.686, 0.698, 0.770, 0.632, 0.575, 0.775,  // >?@ABCDEFG
    0.752, 0.295, 0.295, 0.656, 0.557, 0.863, 0.748, 0.787, 0.603, 0.787,  // HIJKLMNOPQ
    0.695, 0.635, 0.611, 0.732, 0.684, 0.989, 0.685, 0.611, 0.685, 0.390,  // RSTUVWXYZ[
    0.337, 0.390, 0.838, 0.500, 0.500, 0.613, 0.635, 0.550, 0.635, 0.615,  // \]^_`abcde
    0.352, 0.635, 0.634, 0.278, 0.278, 0.579, 0.278, 0.974, 0.634, 0.612,  // fghijklmno
    0.635, 0.635, 0.411, 0.521, 0.392, 0.634, 0.592, 0.818, 0.592, 0.592,  // pqrstuvwxy
    0.525, 0.636, 0.337, 0.636, 0.838,                                     // z{|}~
};

// Bold glyphs of the family are about a tenth wider.
constexpr double kBoldFactor = 1.1;

double WidthOf(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return kAsciiWidths[c - 0x20];
  if (c == 0xB7) return 0.318;                   // middle dot, as in kN·cm
  if (c >= 0xB2 && c <= 0xB3) return 0.401;      // superscripts, as in cm²
  if (c >= 0x2000 && c <= 0x2015) return 0.500;  // spaces and dashes of general punctuation
  return 0.650;  // accented Latin and Greek letters are as wide as the wider plain ones
}

// The next code point of UTF-8 text; a malformed byte counts as one character.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int length = 1;
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  if (length == 1 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return lead;
  }
  char32_t c = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  i += static_cast<std::size_t>(length);
  return c;
}

}  // namespace

double EstimatedTextWidth(std::string_view text, double size, bool bold) {
  double em = 0;
  for (std::size_t i = 0; i < text.size();) em += WidthOf(NextCodePoint(text, i));
  return em * size * (bold ? kBoldFactor : 1.0);
}

}  // namespace plot
