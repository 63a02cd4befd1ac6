/*
 * Says whether an output path is the same regular file as the input, by comparing the device and
 * inode numbers that stat returns.
 */
#include "report/overinput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace modPrint {
namespace {

std::optional<struct stat> RegularFile(const std::string& path) {
  struct stat info {};
  // For "-", fstat looks at standard input, so input redirected from a file is compared too. A
  // failed stat, or a pipe or terminal, gives nullopt.
  const int result = path == "-" ? fstat(STDIN_FILENO, &info) : stat(path.c_str(), &info);
  if (result != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info;
}

}  // namespace

bool WritesOverInput(const std::string& output, const std::string& input) {
  if (output == "-") return false;  // standard output is no file of ours to guard
  const auto in = RegularFile(input);
  const auto out = RegularFile(output);
  return in && out && in->st_dev == out->st_dev && in->st_ino == out->st_ino;
}

}  // namespace modPrint
