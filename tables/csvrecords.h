#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// One record of a table: its fields, unquoted.
struct CsvRecord {
  std::vector<std::string> fields;
  enum class Problem { None, TooLong, UnclosedQuote };
  Problem problem = Problem::None;
  // Nothing but blanks: no quotes and no field with anything but spaces or tabs.
  bool blank = false;
  // The line of the input the record starts on, counted from 1.
  std::size_t line = 0;
};

// How CsvReader::nextRaw read a record.
enum class CsvRead { End, Plain, Record };

// Reads the records of a table as spreadsheets write them (RFC 4180): fields split at
// the separator, a field in double quotes may hold the separator, line ends and "" for
// one quote. LF, CR LF and CR alone end a line; a UTF-8 byte-order mark at the start is
// dropped.
//
// A stray quote must not swallow the rows after it: a quoted field runs past its line
// only when it closes within maxLength bytes of the record's start, followed by a
// separator or the line end, and (once the header's width is known) the record then has
// that width. Otherwise the record is its first line alone, with the quote read as a
// plain character, reported as UnclosedQuote, and reading goes on at the next line.
// A line longer than maxLength bytes keeps the fields that fit in maxLength bytes (the
// others come back empty) and is reported as TooLong, so memory stays bounded whatever
// the input holds (a binary file included).
// The stream is taken a chunk at a time: the reader reads ahead of the records it gives.
class CsvReader {
 public:
  CsvReader(std::istream& in, char separator, std::size_t maxLength)
      : in_(in), separator_(separator), maxLength_(maxLength) {}

  std::optional<CsvRecord> next();
  // Reads the next record as next() does, but leaves a line without quotes that fits the
  // limit unsplit, so its fields can be split where they are wanted (SplitPlainLine): its
  // text is appended to `plain`, and `record` gets its line and whether it is blank, no
  // fields (Plain). Any other record comes whole in `record` (Record).
  CsvRead nextRaw(std::string& plain, CsvRecord& record);
  // True when the stream failed for a reason other than its end.
  bool failed() const { return in_.bad(); }

  void setSeparator(char separator) { separator_ = separator; }
  // The width records should have; 0 while it is not known (before the header).
  void expectFields(std::size_t width) { width_ = width; }

  // Drops the lines that hold nothing but blanks and the usual separators (; , tab), and
  // returns the next line (at most maxLength bytes of it) without consuming it; nullopt
  // at the end of the input. The header is looked at this way before its separator is
  // known.
  std::optional<std::string> peekFirstLine();

 private:
  // How a physical line ended.
  enum class LineEnd { Break, Input, Limit };
  struct Line {
    std::string text;        // without its line end
    std::string terminator;  // "\n", "\r\n", "\r" or "" at the end of the input
    LineEnd end = LineEnd::Input;
  };

  int get();
  // Reads the next chunk of the stream into the buffer; false at its end.
  bool refill();
  // Reads one line into `line`, storing at most `most` bytes of it: one more means it was
  // longer.
  void readLine(std::size_t most, Line& line);
  // The rest of a line longer than maxLength, read as fields within the budget.
  CsvRecord longLine(const std::string& start);
  // Puts bytes back in front of what is still to be read.
  void giveBack(const std::string& bytes);
  void dropByteOrderMark();
  bool widthFits(const std::vector<std::string>& fields) const;

  std::istream& in_;
  char separator_;
  std::size_t maxLength_;
  std::size_t width_ = 0;
  bool atStart_ = true;
  std::size_t line_ = 1;  // the line the next byte belongs to
  // Bytes read from the stream a chunk at a time, or given back, read from aheadAt_ on.
  std::string ahead_;
  std::size_t aheadAt_ = 0;
  Line first_;  // the record's first line, its room kept from record to record
};

// The fields of a line without quotes: its text between separators, into `fields`.
void SplitPlainLine(std::string_view text, char separator, std::vector<std::string>& fields);

// The fields joined by the separator, each quoted where it holds the separator, a
// quote or a line end, so the reader gets it back unchanged.
std::string CsvLine(const std::vector<std::string>& fields, char separator);

// The UTF-8 byte-order mark: the reader drops it; a table written for spreadsheets starts
// with it, the sign they take that the text is UTF-8.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The longest row the reader takes, in bytes: far beyond any real row.
inline constexpr std::size_t kMaxRowLength = 4096;

}  // namespace tables
