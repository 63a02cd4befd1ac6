/*
 * Converts table text to UTF-8. EncodingOfRest scans a seekable stream chunk by chunk for valid
 * UTF-8 and then seeks back. FromWindows1252 maps each byte to its code point through AppendUtf8,
 * and TableDecoding::decode applies it record by record, noting only the first conversion.
 */
#include "tables/encoding.h"

#include <algorithm>
#include <array>

#include "tables/utf8.h"

namespace tables {
namespace {

// Where the text stops being complete: the start of a multi-byte sequence cut off by the
// end of the text, or the text's size.
std::size_t CompleteLength(std::string_view text) {
  // Looks at most three bytes back, since a cut four-byte sequence leaves its lead byte within the
  // last three; a text ending E2 82 finds the lead E2 two back, wants 3 bytes and returns size −
  // 2.
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return back < length ? text.size() - back : text.size();
  }
  return text.size();
}

bool IsAscii(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
    return std::all_of(field.begin(), field.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  });
}

bool AllUtf8(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(),
                     [](const std::string& field) { return IsUtf8(field); });
}

void ToUtf8(std::vector<std::string>& fields) {
  for (std::string& field : fields) field = FromWindows1252(field);
}

// U+0080 to U+009F of Windows-1252, which differ from ISO 8859-1; 0 where undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::optional<TextEncoding> EncodingOfRest(std::istream& in) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr || !in) return std::nullopt;
  const std::streampos start = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
  if (start == std::streampos(-1)) return std::nullopt;
  // The cut tail stays at the front of the text and is checked whole once the next chunk is
  // appended.
  std::string text;  // an incomplete sequence from the last chunk, then the next chunk
  std::array<char, 1 << 16> chunk{};
  bool valid = true;
  while (valid) {
    const std::streamsize got = buffer->sgetn(chunk.data(), chunk.size());
    if (got <= 0) break;
    text.append(chunk.data(), static_cast<std::size_t>(got));
    const std::size_t complete = CompleteLength(text);
    valid = IsUtf8(std::string_view(text).substr(0, complete));
    text.erase(0, complete);
  }
  // A sequence still cut off when the stream ends makes the rest invalid.
  valid = valid && text.empty();
  // A failed seek back leaves the stream at the wrong place, so it is marked bad instead of being
  // read on.
  if (buffer->pubseekpos(start, std::ios::in) != start) {
    in.setstate(std::ios::badbit);
    return std::nullopt;
  }
  return valid ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Below 0x80 and from 0xA0 up the byte's value is its code point; only 0x80–0x9F go through
    // the table.
    if (byte < 0x80 || byte >= 0xA0) {
      AppendUtf8(text, byte);
    } else {
      const char16_t code = kHighControls[byte - 0x80];
      AppendUtf8(text, code != 0 ? code : 0xFFFD);
    }
  }
  return text;
}

std::optional<std::string> TableDecoding::decode(std::vector<std::string>& fields,
                                                 std::size_t line) {
  // A plain ASCII record reads alike in both encodings, so it neither fixes the encoding nor is
  // changed.
  if (IsAscii(fields)) return std::nullopt;
  const bool utf8 = AllUtf8(fields);
  if (!encoding_) encoding_ = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
  // Only a valid record in a table read as UTF-8 is left as it is; any other non-ASCII record is
  // converted.
  if (*encoding_ == TextEncoding::Utf8 && utf8) return std::nullopt;
  ToUtf8(fields);
  // The note comes once per decoder; later conversions are silent.
  if (noted_) return std::nullopt;
  noted_ = true;
  if (*encoding_ == TextEncoding::Windows1252) {
    return std::string("a tabela não está em UTF-8: lida como Windows-1252");
  }
  return "a linha " + std::to_string(line) +
         " não está em UTF-8: linhas assim são lidas como Windows-1252";
}

}  // namespace tables
