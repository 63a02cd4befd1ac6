#include "report/savefile.h"

#include <QDir>
#include <array>
#include <cerrno>

#include "report/fileproblems.h"

namespace modPrint {

// Hands the stream's bytes to the QSaveFile in blocks.
class SaveFile::Buffer : public std::streambuf {
 public:
  explicit Buffer(QSaveFile& file) : file_(file) {
    setp(block_.data(), block_.data() + block_.size());
  }

  bool failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override {
    if (!flushBlock()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return flushBlock() ? 0 : -1; }

 private:
  bool flushBlock() {
    const qint64 size = pptr() - pbase();
    if (size > 0 && !failed_ && file_.write(pbase(), size) != size) failed_ = true;
    setp(block_.data(), block_.data() + block_.size());
    return !failed_;
  }

  QSaveFile& file_;
  std::array<char, 65536> block_{};
  bool failed_ = false;
};

SaveFile::SaveFile(const std::string& path)
    : path_(path),
      file_(QString::fromStdString(path)),
      buffer_(std::make_unique<Buffer>(file_)),
      stream_(buffer_.get()) {
  // The direct-write fallback would truncate the earlier file first.
  file_.setDirectWriteFallback(false);
}

SaveFile::~SaveFile() {
  // Not committed: the temporary file goes, the target stays as it was.
  if (file_.isOpen()) file_.cancelWriting();
}

std::string SaveFile::failure(int errorNumber) const {
  return "Não foi possível escrever o arquivo " +
         QDir::toNativeSeparators(QString::fromStdString(path_)).toStdString() + ": " +
         WriteProblemOf(path_, errorNumber);
}

std::optional<std::string> SaveFile::open() {
  errno = 0;
  if (!file_.open(QIODevice::WriteOnly)) return failure(errno);
  return std::nullopt;
}

std::optional<std::string> SaveFile::commit() {
  errno = 0;
  stream_.flush();
  if (buffer_->failed() || !stream_) {
    const int errorNumber = errno;
    file_.cancelWriting();
    file_.commit();
    return failure(errorNumber);
  }
  if (!file_.commit()) return failure(errno);
  return std::nullopt;
}

std::optional<std::string> SaveBytes(const std::string& path, std::string_view bytes) {
  SaveFile file(path);
  if (auto problem = file.open()) return problem;
  file.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.commit();
}

}  // namespace modPrint
