/*
 * Checks and repairs UTF-8 against the well-formed byte ranges. SequenceAt measures one sequence
 * at a position and returns 0 for a bad lead byte, a second byte outside the range its lead
 * allows, a bad continuation byte, or a sequence cut off by the end. IsUtf8 walks sequence by
 * sequence and fails on the first 0. ToValidUtf8 copies good sequences and writes U+FFFD for each
 * bad byte, then moves on one byte.
 */
#include "tables/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tables {
namespace {

// The length of the well-formed sequence at pos, or 0 when there is none.
std::size_t SequenceAt(std::string_view text, std::size_t pos) {
  // Callers keep pos below text.size(); bytes past the lead are read only after the length check
  // below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0, C1 and F5 to FF match no branch and give 0; C0 and C1 could only start overlong two-byte
  // forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  // The high bit of each byte in a word: a word with none of them set is eight ASCII bytes.
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  for (std::size_t pos = 0; pos < text.size();) {
    // ASCII, the bulk of any table, eight bytes at a time.
    std::uint64_t word = 0;
    // With fewer than eight bytes left, or a high bit somewhere in the word, the loop falls
    // through to one sequence at a time.
    if (pos + sizeof word <= text.size()) {
      std::memcpy(&word, text.data() + pos, sizeof word);
      if ((word & kHighBits) == 0) {
        pos += sizeof word;
        continue;
      }
    }
    const std::size_t length = SequenceAt(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string ToValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = SequenceAt(text, pos);
    if (length == 0) {
      // One replacement per bad byte, so the two bytes C0 AF become two U+FFFD.
      valid += "\uFFFD";
      ++pos;
    } else {
      valid.append(text, pos, length);
      pos += length;
    }
  }
  return valid;
}

}  // namespace tables
