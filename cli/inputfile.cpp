/*
 * Gives the table's stream: an empty path or "-" keeps standard input, stored first as stream()'s
 * fallback; otherwise a reported read problem or a failed binary open returns its message instead.
 */
#include "cli/inputfile.h"

#include "report/fileproblems.h"

namespace cli {

std::variant<InputFile, std::string> InputFile::Open(const std::string& path,
                                                     std::istream& standardIn) {
  InputFile input;
  input.standardIn_ = &standardIn;
  if (path.empty() || path == "-") return input;
  if (auto problem = modPrint::ReadProblemOf(path)) return *problem;
  input.file_ = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*input.file_) return "não foi possível abrir o arquivo \"" + path + "\"";
  return input;
}

}  // namespace cli
