#include "cli/outputfile.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "report/fileproblems.h"

namespace cli {
namespace {

// Why the process's standard output failed, where it can still be told: a pipe whose
// reader is gone says so (POLLERR) however long ago the write failed, while the stream
// kept no error code.
std::string StandardOutputReason(const std::ostream& stream) {
  if (&stream != &std::cout) return {};
  pollfd out{STDOUT_FILENO, POLLOUT, 0};
  if (::poll(&out, 1, 0) == 1 && (out.revents & POLLERR) != 0) {
    return ": " + modPrint::SystemErrorText(EPIPE);
  }
  return {};
}

}  // namespace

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
  if (!*standardOut_) {
    return "Não foi possível escrever na saída padrão" + StandardOutputReason(*standardOut_);
  }
  return std::nullopt;
}

}  // namespace cli
