#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// One record of a table: its fields, unquoted.
struct CsvRecord {
  std::vector<std::string> fields;
  enum class Problem { None, TooLong, UnclosedQuote };
  Problem problem = Problem::None;
  // Nothing but blanks: no quotes and no field with anything but spaces or tabs.
  bool blank = false;
};

// Reads the records of a table as spreadsheets write them (RFC 4180): fields split at
// the separator, a field in double quotes may hold the separator, line ends and "" for
// one quote. LF and CR LF line ends; a UTF-8 byte-order mark at the start is dropped.
// A record longer than maxLength bytes is skipped to its line end and reported, so
// memory stays bounded whatever the input holds (a binary file included).
class CsvReader {
 public:
  CsvReader(std::istream& in, char separator, std::size_t maxLength)
      : in_(in), separator_(separator), maxLength_(maxLength) {}

  std::optional<CsvRecord> next();
  // True when the stream failed for a reason other than its end.
  bool failed() const { return in_.bad(); }

 private:
  int get();
  // After a quote inside a quoted field: true when a second quote follows (consumed).
  bool peekQuote();
  void dropByteOrderMark();

  std::istream& in_;
  char separator_;
  std::size_t maxLength_;
  bool atStart_ = true;
  std::string pending_;  // bytes read ahead and given back
};

// The fields joined by the separator, each quoted where it holds the separator, a
// quote or a line end, so the reader gets it back unchanged.
std::string CsvLine(const std::vector<std::string>& fields, char separator);

}  // namespace cli
