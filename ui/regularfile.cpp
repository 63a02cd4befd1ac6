#include "ui/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "report/fileproblems.h"

namespace ui {
namespace {

std::string Quoted(const std::string& text) { return "\u201c" + text + "\u201d"; }

std::optional<std::string> KindProblem(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return std::nullopt;
  if (S_ISDIR(status.st_mode)) return "é uma pasta";
  if (S_ISFIFO(status.st_mode)) return "é um FIFO, não um arquivo comum";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return "é um dispositivo, não um arquivo comum";
  }
  if (S_ISSOCK(status.st_mode)) return "é um soquete, não um arquivo comum";
  return "não é um arquivo comum";
}

}  // namespace

std::optional<std::string> NotRegularFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  if (auto kind = KindProblem(status)) return Quoted(path) + " " + *kind;
  return std::nullopt;
}

std::variant<FileBytes, std::string> ReadRegularFile(const std::string& path, std::size_t most) {
  // Without blocking: a FIFO opens at once whether or not anyone writes to it, and is then
  // told apart by the descriptor itself, so nothing can swap the file in between.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    return "Não foi possível ler " + Quoted(path) + ": " + modPrint::SystemErrorText(errno);
  }
  struct stat status {};
  std::optional<std::string> problem;
  if (::fstat(descriptor, &status) != 0) {
    problem = modPrint::SystemErrorText(errno);
  } else {
    problem = KindProblem(status);
  }
  FileBytes read;
  if (!problem) {
    // One byte past the most tells a file that is too large, whatever its size says.
    read.bytes.resize(most + 1);
    std::size_t have = 0;
    while (have < read.bytes.size()) {
      const ssize_t got = ::read(descriptor, read.bytes.data() + have, read.bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        problem = modPrint::SystemErrorText(errno);
        break;
      }
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    read.bytes.resize(have);
    if (!problem && have > most) {
      problem = "passa de " + std::to_string(most / 1024) + " kB, grande demais para um pilar";
    }
  }
  ::close(descriptor);
  if (problem) return "Não foi possível ler " + Quoted(path) + ": " + *problem;
  return read;
}

}  // namespace ui
