#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace testdata {

// A FIFO's reading end, opened without waiting for a writer. Open it before the writer
// starts: a writer that finds no reader is refused at once.
inline int OpenFifoToRead(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// What a FIFO delivers through `descriptor` (which it closes) until its writer closes it,
// or what came within ten seconds: a writer that never opens it fails the test instead of
// hanging it.
inline std::string ReadFifo(int descriptor) {
  if (descriptor < 0) return {};
  std::string received;
  bool opened = false;  // by a writer
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd watch{descriptor, POLLIN, 0};
    if (::poll(&watch, 1, 100) <= 0) continue;
    char block[4096];
    const ssize_t got = ::read(descriptor, block, sizeof block);
    if (got > 0) {
      opened = true;
      received.append(block, static_cast<std::size_t>(got));
    } else if (got == 0 && (opened || (watch.revents & POLLHUP) != 0)) {
      break;
    }
  }
  ::close(descriptor);
  return received;
}

// The same, opening it first.
inline std::string ReadFifo(const std::filesystem::path& path) {
  return ReadFifo(OpenFifoToRead(path));
}

// A memory device (major 1: /dev/null is minor 3, /dev/full minor 7) for a test to write
// into. Root gets a node of its own in `folder`, so that a fault in the code under test
// could never replace the machine's; another user gets the machine's own, which it
// cannot rename over anyway. None when neither can be had.
inline std::optional<std::filesystem::path> DeviceToWrite(const std::filesystem::path& machines,
                                                          unsigned minor,
                                                          const std::filesystem::path& folder) {
  std::filesystem::path device = machines;
  if (::geteuid() == 0) {
    device = folder / machines.filename();
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) return std::nullopt;
  }
  if (std::filesystem::symlink_status(device).type() != std::filesystem::file_type::character) {
    return std::nullopt;
  }
  return device;
}

}  // namespace testdata
