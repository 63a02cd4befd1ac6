/*
 * Reads a whole small file into memory under a byte cap. Anything missing, unreadable, not a
 * regular file or larger than the cap is refused with a Portuguese sentence naming the file.
 * ReadBoundedFile checks the path with stat, opens it without blocking, checks the open descriptor
 * again with fstat, then reads in blocks. The helpers turn errno values and file modes into that
 * sentence, and SizeText states the cap inside it.
 */
#include "report/boundedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "report/fileproblems.h"

namespace modPrint {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// What a node that is not a regular file is, for the refusal.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "uma pasta";
  if (S_ISFIFO(mode)) return "um FIFO (pipe nomeado)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "um dispositivo";
  if (S_ISSOCK(mode)) return "um socket";
  return "um arquivo especial";
}

ReadRefusal NotRegular(const std::string& path, mode_t mode) {
  // A folder gets a sentence of its own; every other kind of node is named through KindOf.
  if (S_ISDIR(mode)) return {Quoted(path) + " é uma pasta, não um arquivo"};
  return {Quoted(path) + " não é um arquivo comum: é " + KindOf(mode)};
}

ReadRefusal CannotOpen(const std::string& path, int error) {
  // The two common failures, a missing file and no permission, get plain sentences; every other
  // errno falls back to the system's own text.
  if (error == ENOENT) return {"o arquivo " + Quoted(path) + " não existe"};
  if (error == EACCES || error == EPERM) {
    return {"sem permissão de leitura para o arquivo " + Quoted(path)};
  }
  return {"não foi possível ler o arquivo " + Quoted(path) + ": " + SystemErrorText(error)};
}

}  // namespace

// A bigger unit is used only for exact multiples, e.g. 1048576 gives "1 MB", 65536 gives "64 KB"
// and 1536 gives "1536 bytes".
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKilo = 1024;
  if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0) {
    return std::to_string(bytes / (kKilo * kKilo)) + " MB";
  }
  if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::variant<std::string, ReadRefusal> ReadBoundedFile(const std::string& path, std::size_t cap) {
  // The name is looked at before it is opened, so that no device is ever opened; the open
  // descriptor is looked at again, for a name swapped in between.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return CannotOpen(path, errno);
  if (!S_ISREG(named.st_mode)) return NotRegular(path, named.st_mode);
  // O_CLOEXEC keeps the descriptor out of child processes, and O_NOCTTY keeps a terminal from
  // becoming the controlling one.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return CannotOpen(path, errno);
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const mode_t mode = opened.st_mode;
    ::close(descriptor);
    return NotRegular(path, mode);
  }
  std::string bytes;
  char block[16384];
  // The loop reads at most cap + 1 bytes, which is enough to know the file is too long without
  // reading the rest. With cap = 100, once 101 bytes have arrived the loop stops and the file is
  // refused.
  while (bytes.size() <= cap) {
    const std::size_t wanted = std::min(sizeof block, cap + 1 - bytes.size());
    const ssize_t got = ::read(descriptor, block, wanted);
    // A read cut short by a signal is retried rather than reported.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(descriptor);
      return CannotOpen(path, error);
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  if (bytes.size() > cap) {
    return ReadRefusal{"o arquivo " + Quoted(path) + " é grande demais (mais de " + SizeText(cap) +
                       ")"};
  }
  return bytes;
}

}  // namespace modPrint
