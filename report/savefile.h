#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace modPrint {

// A file written beside its target and renamed over it only when complete: every write,
// the flush and the close are checked and the data synced to the disk before the rename,
// so a failure midway (a full disk, say) leaves any earlier file as it was. A target that
// is not a regular file (a FIFO, a device such as /dev/null) is written into directly, as
// a stream, and never replaced; one that nobody reads (a FIFO without a reader) is refused
// at once instead of waiting for a reader. Failures come back as one Portuguese message that names
// the file and the reason.
class SaveFile {
 public:
  explicit SaveFile(const std::string& path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  std::optional<std::string> open();
  // What is written here reaches a regular file only on commit().
  std::ostream& stream() { return stream_; }
  std::optional<std::string> commit();

 private:
  class Buffer;

  std::string failure(const std::string& reason) const;
  // Closes the file and removes the temporary one, leaving the target as it was.
  void discard();

  std::string path_;       // as the user gave it, for the messages
  std::string target_;     // where the bytes go: the path with its links followed
  std::string temporary_;  // beside the target; empty when writing straight into it
  int held_ = -1;          // the temporary file's place among those a signal removes
  int descriptor_ = -1;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
};

// The whole file at once.
std::optional<std::string> SaveBytes(const std::string& path, std::string_view bytes);

}  // namespace modPrint
