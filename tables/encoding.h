#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// The encodings a table comes in: UTF-8, or Windows-1252, what a Brazilian Excel writes
// for "CSV (separado por vírgulas)" (ISO 8859-1 text reads the same).
enum class TextEncoding { Utf8, Windows1252 };

// The encoding of what is left of a stream that can be read twice (a file): UTF-8 when
// all of it is valid UTF-8, Windows-1252 otherwise. The stream is put back where it was.
// nullopt for a stream that cannot go back (a pipe).
std::optional<TextEncoding> EncodingOfRest(std::istream& in);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined become
// U+FFFD.
std::string FromWindows1252(std::string_view bytes);

// Makes each record of a table UTF-8, deciding the encoding once: from the whole input
// when it is known, otherwise from the first record that is not plain ASCII. A record
// that is not valid UTF-8 in a table read as UTF-8 (a table pasted together from two
// sources) is read as Windows-1252 too, so no accent ever costs a row.
class TableDecoding {
 public:
  explicit TableDecoding(std::optional<TextEncoding> whole) : encoding_(whole) {}

  // Decodes the fields in place; `line` names the record in the note. Returns a note for
  // standard error the first time the table is read as Windows-1252.
  std::optional<std::string> decode(std::vector<std::string>& fields, std::size_t line);

  // Whether the table is read as Windows-1252, as far as it is known yet.
  bool windows1252() const { return encoding_ == TextEncoding::Windows1252; }

 private:
  std::optional<TextEncoding> encoding_;
  bool noted_ = false;
};

}  // namespace tables
