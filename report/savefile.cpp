#include "report/savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <array>
#include <cerrno>
#include <filesystem>
#include <random>

#include "report/fileproblems.h"
#include "report/temporaryfiles.h"

namespace modPrint {
namespace {

namespace fs = std::filesystem;

// A dangling link's path followed to the file it names, which is to be created.
std::string DanglingTarget(const std::string& path) {
  fs::path current(path);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) break;
    const fs::path next = fs::read_symlink(current, error);
    if (error) break;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current.string();
}

// A new file beside `target`, hidden, opened for writing only by this process.
int CreateBeside(const std::string& target, std::string& name) {
  const fs::path path(target);
  std::random_device seed;
  std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^
                         static_cast<std::uint64_t>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (path.parent_path() /
            ("." + path.filename().string() + "." + std::to_string(random() % 1000000000) + ".tmp"))
               .string();
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The folder's entry of the renamed file reaches the disk too; where the system cannot
// sync a folder, the file's own data is still there.
void SyncFolderOf(const std::string& target) {
  const fs::path parent = fs::path(target).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

// Hands the stream's bytes to the file in blocks, every write checked; after the first
// failure nothing more is written and the stream goes bad.
class SaveFile::Buffer : public std::streambuf {
 public:
  Buffer() { setp(block_.data(), block_.data() + block_.size()); }

  void attach(int descriptor) { descriptor_ = descriptor; }
  // The system's error code of the first failed write, 0 while none failed.
  int error() const { return error_; }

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
    const char* next = pbase();
    const char* const end = pptr();
    while (error_ == 0 && next < end) {
      const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(end - next));
      if (written > 0) {
        next += written;
      } else if (written < 0 && errno == EINTR) {
        continue;
      } else {
        // A write that takes nothing without saying why is as good as a full disk.
        error_ = written < 0 && errno != 0 ? errno : ENOSPC;
      }
    }
    setp(block_.data(), block_.data() + block_.size());
    return error_ == 0;
  }

  int descriptor_ = -1;
  std::array<char, 65536> block_{};
  int error_ = 0;
};

SaveFile::SaveFile(const std::string& path)
    : path_(path), target_(path), buffer_(std::make_unique<Buffer>()), stream_(buffer_.get()) {}

SaveFile::~SaveFile() { discard(); }

std::string SaveFile::failure(const std::string& reason) const {
  return "Não foi possível escrever o arquivo " +
         QDir::toNativeSeparators(QString::fromStdString(path_)).toStdString() + ": " + reason;
}

void SaveFile::discard() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  LetGoTemporary(held_);
  held_ = -1;
  temporary_.clear();
}

std::optional<std::string> SaveFile::open() {
  struct stat existing {};
  const bool exists = ::stat(path_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return failure(WriteProblemOf(path_, EISDIR));
  // A link stays a link: the file it names is the one replaced.
  std::error_code error;
  target_ = exists ? fs::canonical(path_, error).string() : DanglingTarget(path_);
  if (error) target_ = path_;
  if (exists && !S_ISREG(existing.st_mode)) {
    // A FIFO or a device (/dev/stdout too): what it does with the bytes is its own, and
    // its node stays. Opened without waiting: a FIFO nobody reads would hold the program
    // for ever.
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
      const int error = errno;
      if (error == ENXIO && S_ISFIFO(existing.st_mode)) {
        return failure("é um FIFO que ninguém está lendo");
      }
      return failure(WriteProblemOf(path_, error));
    }
    // Once open, the writes wait for a slow reader as a stream's do.
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK);
    buffer_->attach(descriptor_);
    return std::nullopt;
  }
  descriptor_ = CreateBeside(target_, temporary_);
  if (descriptor_ < 0) {
    const int error = errno;
    temporary_.clear();
    return failure(WriteProblemOf(path_, error));
  }
  held_ = HoldTemporary(temporary_);
  if (exists) {
    // The new file keeps the earlier one's permissions and, where allowed, its owner.
    ::fchmod(descriptor_, existing.st_mode & 07777);
    if (::fchown(descriptor_, existing.st_uid, existing.st_gid) != 0) {
      // Only a privileged user may give a file away; the file is still written.
    }
  }
  buffer_->attach(descriptor_);
  return std::nullopt;
}

std::optional<std::string> SaveFile::commit() {
  if (descriptor_ < 0) return failure(SystemErrorText(EBADF));
  stream_.flush();
  if (buffer_->error() != 0 || !stream_) {
    const int error = buffer_->error();
    discard();
    return failure(error != 0 ? SystemErrorText(error) : "a escrita foi interrompida");
  }
  // A regular file's bytes are on the disk before it takes the target's place; a delayed
  // allocation may report a full disk only here, or at the close.
  if (!temporary_.empty() && ::fsync(descriptor_) != 0) {
    const int error = errno;
    discard();
    return failure(SystemErrorText(error));
  }
  const int closed = ::close(descriptor_);
  const int closeError = errno;
  descriptor_ = -1;
  if (closed != 0 && closeError != EINTR) {
    discard();
    return failure(SystemErrorText(closeError));
  }
  if (temporary_.empty()) return std::nullopt;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    discard();
    return failure(WriteProblemOf(path_, error));
  }
  LetGoTemporary(held_);
  held_ = -1;
  temporary_.clear();
  SyncFolderOf(target_);
  return std::nullopt;
}

std::optional<std::string> SaveBytes(const std::string& path, std::string_view bytes) {
  SaveFile file(path);
  if (auto problem = file.open()) return problem;
  file.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.commit();
}

}  // namespace modPrint
