#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testdata {

// A file system of a few kilobytes (tmpfs), mounted for one test and gone after it: a
// full disk without filling the machine's. Mounting needs root, as CI runs; elsewhere
// mounted() is false and the test skips.
class SmallDisk {
 public:
  // `readOnly`: mounted read-only, as a write-protected medium or a read-only mount is.
  explicit SmallDisk(int kilobytes = 64, bool readOnly = false) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "talpex24-small-disk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
    mounted_ =
        ::mount("tmpfs", folder_.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) == 0;
  }

  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    if (!folder_.empty()) ::rmdir(folder_.c_str());
  }

  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Takes every free byte with a file named "filler", so that the next write of any size
  // fails with ENOSPC. True when the disk did fill.
  bool fill() const {
    const std::string filler = (folder_ / "filler").string();
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (descriptor < 0) return false;
    std::array<char, 4096> block{};
    bool full = false;
    // Big blocks first, then single bytes for what a partial block leaves.
    for (const std::size_t size : {block.size(), std::size_t{1}}) {
      while (true) {
        const ssize_t written = ::write(descriptor, block.data(), size);
        if (written < 0) {
          full = errno == ENOSPC;
          break;
        }
      }
    }
    ::close(descriptor);
    return full;
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace testdata
