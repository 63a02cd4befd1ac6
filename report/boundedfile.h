#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace modPrint {

// Why a file was not read: one Portuguese sentence that names the file.
struct ReadRefusal {
  std::string reason;
};

// The whole of a small file we own (a column file, a project, the settings), read so
// that no path can hang or flood the reader: the name is opened without blocking (a FIFO
// without a writer, a device), only a regular file is read, and at most `cap` bytes; a
// longer file is refused rather than cut.
std::variant<std::string, ReadRefusal> ReadBoundedFile(const std::string& path, std::size_t cap);

// The cap as the messages say it: "1 MB", "64 KB", "100 bytes".
std::string SizeText(std::size_t bytes);

}  // namespace modPrint
