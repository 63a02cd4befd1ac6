/*
 * Splits a byte stream into table records and joins fields back into a line. Every byte passes
 * through get, which first serves pending_ (bytes read ahead and given back by peekQuote or
 * dropByteOrderMark) and then the stream buffer. next drops a byte-order mark on its first call
 * only, then runs a small quote state machine up to the line end. CsvLine quotes just the fields
 * that need it, so next reads them back unchanged.
 */
#include "cli/csvrecords.h"

#include <string_view>

#include "calc/blanks.h"

namespace cli {
namespace {

// get returns bytes as 0..255, so -1 can never be mistaken for a byte.
constexpr int kEnd = -1;

}  // namespace

int CsvReader::get() {
  if (!pending_.empty()) {
    // The cast to unsigned char keeps bytes of 0x80 and above positive, apart from kEnd.
    const int c = static_cast<unsigned char>(pending_.front());
    pending_.erase(0, 1);
    return c;
  }
  std::streambuf* buffer = in_.rdbuf();
  if (buffer == nullptr) return kEnd;
  // Bytes are taken straight from the buffer; at its end the stream's eofbit is set by hand, since
  // nothing else touches the stream state.
  const auto c = buffer->sbumpc();
  if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) {
    in_.setstate(std::ios::eofbit);
    return kEnd;
  }
  return static_cast<unsigned char>(std::char_traits<char>::to_char_type(c));
}

void CsvReader::dropByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  std::string start;
  // Stops at the first byte that differs from the mark. Whatever was read, unless it is the full
  // mark, goes back to pending_: input "ab" reads 'a', breaks, and leaves pending_ = "a".
  for (std::size_t i = 0; i < kMark.size(); ++i) {
    const int c = get();
    if (c == kEnd) break;
    start += static_cast<char>(c);
    if (start.back() != kMark[i]) break;
  }
  if (start != kMark) pending_ = start;
}

std::optional<CsvRecord> CsvReader::next() {
  if (atStart_) {
    atStart_ = false;
    dropByteOrderMark();
  }
  int c = get();
  // At the end of input there is no record, so the empty line after a final line feed yields
  // nothing.
  if (c == kEnd) return std::nullopt;

  CsvRecord record;
  std::string field;
  bool quoted = false;    // inside the quoted part of a field
  bool anyQuote = false;  // the record used quotes somewhere
  bool fieldStart = true;
  std::size_t length = 0;
  for (; c != kEnd; c = get()) {
    // The doubled quote adds a second count at the ++length below, so every byte read counts.
    if (++length > maxLength_) {
      // Too long to be a row: skip to the line end without honouring quotes, which a
      // binary file would leave open for ever.
      while (c != kEnd && c != '\n') c = get();
      return CsvRecord{{}, CsvRecord::Problem::TooLong, false};
    }
    const char ch = static_cast<char>(c);
    if (quoted) {
      if (ch != '"') {
        field += ch;
      } else if (peekQuote()) {
        field += '"';  // "" stands for one quote
        ++length;
      } else {
        // A lone quote closes the quoted part. Later bytes join the same field unquoted, so "ab"c
        // gives abc.
        quoted = false;
      }
      continue;
    }
    // A quote opens quoting only at the start of a field; anywhere else it is kept as a plain
    // byte.
    if (ch == '"' && fieldStart) {
      quoted = true;
      anyQuote = true;
      fieldStart = false;
    } else if (ch == separator_) {
      record.fields.push_back(std::move(field));
      field.clear();
      fieldStart = true;
    } else if (ch == '\n') {
      break;
    } else {
      field += ch;
      fieldStart = false;
    }
  }
  if (quoted) record.problem = CsvRecord::Problem::UnclosedQuote;
  // CR LF: the CR belongs to the line end, not to the last field.
  if (!quoted && !field.empty() && field.back() == '\r') field.pop_back();
  record.fields.push_back(std::move(field));
  // Any quote makes the record non-blank, so a row holding only "" is not blank.
  record.blank = !anyQuote;
  for (const std::string& f : record.fields) record.blank = record.blank && modRun::IsBlank(f);
  return record;
}

bool CsvReader::peekQuote() {
  const int c = get();
  if (c == '"') return true;
  // A byte read ahead goes back to the front of pending_, so it is read next.
  if (c != kEnd) pending_.insert(pending_.begin(), static_cast<char>(c));
  return false;
}

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    const std::string& field = fields[i];
    // A field is quoted only when it holds the separator, a quote, a CR or a LF. Inside, each
    // quote is doubled: a"b with ';' gives "a""b".
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
      line += field;
      continue;
    }
    line += '"';
    for (const char ch : field) {
      if (ch == '"') line += '"';
      line += ch;
    }
    line += '"';
  }
  return line;
}

}  // namespace cli
