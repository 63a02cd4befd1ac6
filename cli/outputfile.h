#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "report/savefile.h"
#include "tables/csvrecords.h"

namespace cli {

// Where a command writes a file it was asked for: standard output for "-", otherwise
// the named file, which replaces any earlier one only when it is complete.
class OutputFile {
 public:
  static std::variant<OutputFile, std::string> Open(const std::string& path,
                                                    std::ostream& standardOut);

  std::ostream& stream() { return file_ ? file_->stream() : *standardOut_; }
  // A table written to a named file with ';' starts with the UTF-8 byte-order mark, which
  // Excel needs to read accents and "kN·cm" right; standard output ("-") and other
  // separators stay plain. A FIFO or a device by name gets what a file would.
  void startTable(char separator) {
    if (file_ && separator == ';') file_->stream() << tables::kByteOrderMark;
  }
  // Ends the writing: the file takes its place, or the reason it could not.
  std::optional<std::string> commit();

 private:
  std::ostream* standardOut_ = nullptr;
  std::unique_ptr<modPrint::SaveFile> file_;
};

}  // namespace cli
