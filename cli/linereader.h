#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace cli {

// One line of a table, without its line end.
struct TableLine {
  std::string text;
  // The line had more than the reader's limit; text holds only its start.
  bool tooLong = false;
};

// Reads lines of at most maxLength bytes, so memory stays bounded whatever the input
// holds (a binary file without line ends included). Accepts LF and CR LF, and drops
// a UTF-8 byte-order mark at the start.
class LineReader {
 public:
  LineReader(std::istream& in, std::size_t maxLength) : in_(in), maxLength_(maxLength) {}

  std::optional<TableLine> next();
  // True when the stream failed for a reason other than its end.
  bool failed() const { return in_.bad(); }

 private:
  std::istream& in_;
  std::size_t maxLength_;
  bool atStart_ = true;
};

}  // namespace cli
