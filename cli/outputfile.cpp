#include "cli/outputfile.h"

namespace cli {

std::variant<OutputFile, std::string> OutputFile::Open(const std::string& path,
                                                       std::ostream& standardOut) {
  OutputFile output;
  output.standardOut_ = &standardOut;
  if (path == "-") return output;
  output.file_ = std::make_unique<modPrint::SaveFile>(path);
  if (auto problem = output.file_->open()) return *problem;
  return output;
}

std::optional<std::string> OutputFile::commit() {
  if (file_) return file_->commit();
  standardOut_->flush();
  if (!*standardOut_) return std::string("Não foi possível escrever na saída padrão");
  return std::nullopt;
}

}  // namespace cli
