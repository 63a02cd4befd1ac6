#include "tables/csvrecords.h"

#include <algorithm>
#include <string_view>

#include "calc/blanks.h"

namespace tables {
namespace {

constexpr int kEnd = -1;

// A text split into fields.
struct Split {
  std::vector<std::string> fields;
  bool open = false;        // the text ends inside a quoted field
  bool wellFormed = true;   // every closing quote is followed by a separator or the end
  bool anyQuote = false;    // a field used quotes
  bool strayQuote = false;  // a quote that opened a field and never closed, kept as text
};

// Whether a quoted field whose content starts at `from` closes within the text.
bool Closes(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    if (i + 1 < text.size() && text[i + 1] == '"') {
      ++i;
      continue;
    }
    return true;
  }
  return false;
}

// The fields of a text. With `strayAsText`, a quote that opens a field and does not
// close within the text is an ordinary character of the field.
Split SplitFields(std::string_view text, char separator, bool strayAsText) {
  Split split;
  std::string field;
  bool quoted = false;
  bool fieldStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (quoted) {
      if (ch != '"') {
        field += ch;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';  // "" stands for one quote
        ++i;
      } else {
        quoted = false;
        if (i + 1 < text.size() && text[i + 1] != separator) split.wellFormed = false;
      }
      continue;
    }
    if (ch == '"' && fieldStart) {
      fieldStart = false;
      split.anyQuote = true;
      if (strayAsText && !Closes(text, i + 1)) {
        split.strayQuote = true;
        field += ch;
      } else {
        quoted = true;
      }
    } else if (ch == separator) {
      split.fields.push_back(std::move(field));
      field.clear();
      fieldStart = true;
    } else {
      field += ch;
      fieldStart = false;
    }
  }
  split.open = quoted;
  split.fields.push_back(std::move(field));
  return split;
}

// Where the first line end (LF or CR) in the text is, or npos: a search for each, which
// is quicker than looking at every byte for either.
std::size_t LineEndIn(std::string_view text) {
  const std::size_t lf = text.find('\n');
  const std::size_t cr = text.substr(0, lf).find('\r');
  return cr != std::string_view::npos ? cr : lf;
}

bool AllBlank(const std::vector<std::string>& fields) {
  for (const std::string& field : fields) {
    if (!modRun::IsBlank(field)) return false;
  }
  return true;
}

}  // namespace

// Bytes taken from the stream at a time: a call per chunk instead of one per byte.
constexpr std::size_t kChunk = 1 << 16;

bool CsvReader::refill() {
  std::streambuf* buffer = in_.rdbuf();
  ahead_.clear();
  aheadAt_ = 0;
  if (buffer == nullptr) return false;
  ahead_.resize(kChunk);
  const std::streamsize got = buffer->sgetn(ahead_.data(), static_cast<std::streamsize>(kChunk));
  ahead_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  if (ahead_.empty()) {
    in_.setstate(std::ios::eofbit);
    return false;
  }
  return true;
}

int CsvReader::get() {
  if (aheadAt_ >= ahead_.size() && !refill()) return kEnd;
  return static_cast<unsigned char>(ahead_[aheadAt_++]);
}

void CsvReader::giveBack(const std::string& bytes) {
  if (bytes.empty()) return;
  if (aheadAt_ >= bytes.size()) {
    // Room before what is still ahead: the bytes just read from there go back in place.
    aheadAt_ -= bytes.size();
    ahead_.replace(aheadAt_, bytes.size(), bytes);
    return;
  }
  ahead_ = bytes + ahead_.substr(aheadAt_);
  aheadAt_ = 0;
}

void CsvReader::dropByteOrderMark() {
  std::string start;
  for (std::size_t i = 0; i < kByteOrderMark.size(); ++i) {
    const int c = get();
    if (c == kEnd) break;
    start += static_cast<char>(c);
    if (start.back() != kByteOrderMark[i]) break;
  }
  if (start != kByteOrderMark) giveBack(start);
}

void CsvReader::readLine(std::size_t most, Line& line) {
  line.text.clear();
  line.terminator.clear();
  while (aheadAt_ < ahead_.size() || refill()) {
    // The bytes still to be stored, and one more that shows the line is longer.
    const std::size_t room = most + 1 - line.text.size();
    const std::string_view window = std::string_view(ahead_).substr(aheadAt_, room);
    const std::size_t at = LineEndIn(window);
    if (at == std::string_view::npos) {
      line.text.append(window);
      aheadAt_ += window.size();
      if (line.text.size() > most) {
        line.end = LineEnd::Limit;
        return;
      }
      continue;
    }
    line.text.append(window.substr(0, at));
    aheadAt_ += at + 1;
    const char c = window[at];
    line.terminator = std::string(1, c);
    if (c == '\r') {
      const int after = get();
      if (after == '\n') {
        line.terminator += '\n';
      } else if (after != kEnd) {
        giveBack(std::string(1, static_cast<char>(after)));
      }
    }
    line.end = LineEnd::Break;
    return;
  }
  line.end = LineEnd::Input;
}

bool CsvReader::widthFits(const std::vector<std::string>& fields) const {
  if (width_ == 0 || fields.size() == width_) return true;
  return fields.size() == width_ + 1 && modRun::IsBlank(fields.back());
}

CsvRecord CsvReader::longLine(const std::string& start) {
  CsvRecord record;
  record.problem = CsvRecord::Problem::TooLong;
  enum class State { Plain, Quoted, QuoteInQuoted };
  State state = State::Plain;
  std::string field;
  bool fieldStart = true;
  bool overflow = false;   // this field does not fit: it comes back empty
  std::size_t stored = 0;  // bytes kept in the finished fields
  const auto take = [&](char ch) {
    if (overflow) return;
    if (stored + field.size() + 1 > maxLength_) {
      overflow = true;
      field.clear();
      return;
    }
    field += ch;
  };
  const auto endField = [&] {
    // No more fields than bytes allowed, whatever the line holds.
    if (record.fields.size() < maxLength_) {
      stored += field.size();
      record.fields.push_back(std::move(field));
    }
    field.clear();
    overflow = false;
    fieldStart = true;
  };
  const auto feed = [&](char ch) {
    if (state == State::Quoted) {
      if (ch == '"') {
        state = State::QuoteInQuoted;
      } else {
        take(ch);
      }
      return;
    }
    if (state == State::QuoteInQuoted) {
      state = State::Plain;
      if (ch == '"') {
        take('"');
        state = State::Quoted;
        return;
      }
    }
    if (ch == '"' && fieldStart) {
      state = State::Quoted;
      fieldStart = false;
    } else if (ch == separator_) {
      endField();
    } else {
      take(ch);
      fieldStart = false;
    }
  };
  for (const char ch : start) feed(ch);
  // The rest of the line, read to its end without honouring quotes across lines, which a
  // binary file would leave open for ever.
  for (int c = get(); c != kEnd; c = get()) {
    if (c == '\n') {
      ++line_;
      break;
    }
    if (c == '\r') {
      const int after = get();
      if (after != '\n' && after != kEnd) giveBack(std::string(1, static_cast<char>(after)));
      ++line_;
      break;
    }
    feed(static_cast<char>(c));
  }
  endField();
  return record;
}

std::optional<CsvRecord> CsvReader::next() {
  std::string plain;
  CsvRecord record;
  const CsvRead read = nextRaw(plain, record);
  if (read == CsvRead::End) return std::nullopt;
  if (read == CsvRead::Plain) SplitPlainLine(plain, separator_, record.fields);
  return record;
}

CsvRead CsvReader::nextRaw(std::string& plain, CsvRecord& record) {
  if (atStart_) {
    atStart_ = false;
    dropByteOrderMark();
  }
  record = CsvRecord();
  const std::size_t startLine = line_;
  record.line = startLine;
  readLine(maxLength_, first_);
  const Line& first = first_;
  if (first.end == LineEnd::Input && first.text.empty()) return CsvRead::End;
  if (first.end == LineEnd::Limit) {
    record = longLine(first.text);
    record.line = startLine;
    return CsvRead::Record;
  }
  if (first.end == LineEnd::Break) ++line_;
  if (first.text.find('"') == std::string::npos) {
    plain += first.text;
    const char separator = separator_;
    record.blank = std::all_of(first.text.begin(), first.text.end(), [separator](char c) {
      return c == separator || modRun::IsBlankChar(c);
    });
    return CsvRead::Plain;
  }

  Split split = SplitFields(first.text, separator_, false);
  bool stray = false;
  if (split.open) {
    // A quoted field runs past the line end: it may hold line ends, as long as it closes
    // within the limit and leaves a record that looks like a row.
    std::string text = first.text;
    std::string after;  // what was read beyond the first line, given back on refusal
    std::size_t breaks = 0;
    bool accepted = false;
    if (first.end == LineEnd::Break) {
      text += first.terminator;
      Line more;
      while (text.size() <= maxLength_) {
        readLine(maxLength_ - text.size(), more);
        after += more.text;
        after += more.terminator;
        if (more.end == LineEnd::Limit) break;
        if (more.end == LineEnd::Break) ++breaks;
        text += more.text;
        Split joined = SplitFields(text, separator_, false);
        if (!joined.open) {
          accepted = joined.wellFormed && widthFits(joined.fields);
          if (accepted) split = std::move(joined);
          break;
        }
        if (more.end == LineEnd::Input) break;
        text += more.terminator;
      }
    }
    if (accepted) {
      line_ += breaks;
    } else {
      giveBack(after);
      split = SplitFields(first.text, separator_, true);
      stray = split.strayQuote;
    }
  }
  record.problem = stray ? CsvRecord::Problem::UnclosedQuote : CsvRecord::Problem::None;
  record.blank = !split.anyQuote && AllBlank(split.fields);
  record.fields = std::move(split.fields);
  return CsvRead::Record;
}

std::optional<std::string> CsvReader::peekFirstLine() {
  if (atStart_) {
    atStart_ = false;
    dropByteOrderMark();
  }
  Line line;
  while (true) {
    readLine(maxLength_, line);
    if (line.end == LineEnd::Input && line.text.empty()) return std::nullopt;
    const bool empty = line.text.find_first_not_of(" \t;,") == std::string::npos;
    if (line.end == LineEnd::Break && empty) {
      ++line_;
      continue;
    }
    giveBack(line.text + line.terminator);
    return line.text.substr(0, maxLength_);
  }
}

void SplitPlainLine(std::string_view text, char separator, std::vector<std::string>& fields) {
  fields.clear();
  while (true) {
    const std::size_t at = text.find(separator);
    fields.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return;
    text.remove_prefix(at + 1);
  }
}

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    const std::string& field = fields[i];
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

}  // namespace tables
