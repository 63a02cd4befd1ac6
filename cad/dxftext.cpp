/*
 * Converts UTF-8 labels into single-byte DXF R12 strings. Decode reads one code point at a time
 * and rejects truncated or overlong sequences, surrogates and values past U+10FFFF. DxfText then
 * tests each code point against an ordered chain of cases: controls, caret, ASCII, diameter signs,
 * Latin-1 bytes, the kWindowsExtras table and finally a \U+ escape.
 */
#include "cad/dxftext.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace cad {
namespace {

// The characters Windows-1252 puts at 0x80 to 0x9F, where Latin-1 has controls.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kWindowsExtras{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

// The code point starting at `i`, and the bytes it takes; none when the bytes there are
// not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> Decode(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
  std::size_t length = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the string is rejected rather than read past it.
  if (i + length > s.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by length, this is the smallest value each length may encode; C0 80, for example, is a
  // two-byte zero below 0x80 and is refused as overlong.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return std::pair{c, length};
}

}  // namespace

std::string DxfText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto decoded = Decode(utf8, i);
    if (!decoded) {
      out += '?';
      // Only one byte is skipped per failure, so each bad byte becomes its own "?".
      ++i;
      continue;
    }
    const auto [c, length] = *decoded;
    i += length;
    // The range 0x80 to 0x9F is blanked before the Latin-1 case; otherwise those bytes would be
    // written out and read as Windows-1252 characters.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
      out += ' ';
    } else if (c == U'^') {
      out += "^ ";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c == U'φ' || c == U'ϕ' || c == U'Ø' || c == U'ø' || c == U'⌀') {
      out += "%%c";
    } else if (c <= 0xFF) {
      out += static_cast<char>(static_cast<unsigned char>(c));
    } else {
      bool done = false;
      for (const auto& [code, windows] : kWindowsExtras) {
        if (code == c) {
          out += static_cast<char>(windows);
          done = true;
        }
      }
      if (!done) {
        char escaped[16];
        // %04X pads to at least four hex digits; code points above U+FFFF get five or six.
        std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(c));
        out += escaped;
      }
    }
  }
  return out;
}

}  // namespace cad
