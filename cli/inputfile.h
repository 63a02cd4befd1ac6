#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <variant>

namespace cli {

// The stream a table is read from: standard input for "-" (or no name), otherwise the
// named file, or the reason it cannot be read, in Portuguese.
class InputFile {
 public:
  static std::variant<InputFile, std::string> Open(const std::string& path,
                                                   std::istream& standardIn);

  std::istream& stream() { return file_ ? *file_ : *standardIn_; }

 private:
  std::istream* standardIn_ = nullptr;
  std::unique_ptr<std::ifstream> file_;
};

}  // namespace cli
