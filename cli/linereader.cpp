/*
 * Reads one line per call straight from the stream buffer, so bytes past maxLength are consumed
 * and dropped, not stored.
 */
#include "cli/linereader.h"

#include <string_view>

namespace cli {

std::optional<TableLine> LineReader::next() {
  std::streambuf* buffer = in_.rdbuf();
  if (buffer == nullptr) return std::nullopt;
  TableLine line;
  bool readAny = false;
  while (true) {
    const auto c = buffer->sbumpc();
    if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) {
      // sbumpc bypasses the stream's state, so end of input is recorded by hand.
      in_.setstate(std::ios::eofbit);
      break;
    }
    readAny = true;
    const char ch = std::char_traits<char>::to_char_type(c);
    if (ch == '\n') break;
    if (line.text.size() < maxLength_) {
      line.text.push_back(ch);
    } else {
      line.tooLong = true;
    }
  }
  if (!readAny) return std::nullopt;
  // A trailing CR is stripped only from whole lines; in a truncated line it is not the line's last
  // byte.
  if (!line.text.empty() && line.text.back() == '\r' && !line.tooLong) line.text.pop_back();
  if (atStart_) {
    atStart_ = false;
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (std::string_view(line.text).substr(0, kBom.size()) == kBom) line.text.erase(0, kBom.size());
  }
  return line;
}

}  // namespace cli
