#pragma once

// The window's guard on the files it opens and saves from a name the user chose or a
// recent list kept: a FIFO without a writer would block the window for ever, /dev/zero
// would fill its memory, and a FIFO without a reader would block a save.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace ui {

// Why `path` names something other than a regular file ("é um FIFO", "é um dispositivo"…);
// none for a regular file or, to write, a name that does not exist yet.
std::optional<std::string> NotRegularFile(const std::string& path);

// The bytes of a regular file, read without blocking on what is not one and never more
// than `most` bytes; else why not, in Portuguese, naming the file.
struct FileBytes {
  std::string bytes;
};
std::variant<FileBytes, std::string> ReadRegularFile(const std::string& path, std::size_t most);

}  // namespace ui
