#pragma once

#include <QSaveFile>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace modPrint {

// A file written beside its target and renamed over it only when complete, so a
// failure midway leaves any earlier file as it was. Failures come back as one
// Portuguese message that names the file and the reason.
class SaveFile {
 public:
  explicit SaveFile(const std::string& path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  std::optional<std::string> open();
  // What is written here reaches the file only on commit().
  std::ostream& stream() { return stream_; }
  std::optional<std::string> commit();

 private:
  class Buffer;

  std::string failure(int errorNumber) const;

  std::string path_;
  QSaveFile file_;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
};

// The whole file at once.
std::optional<std::string> SaveBytes(const std::string& path, std::string_view bytes);

}  // namespace modPrint
