// The column file: any bytes, read as the tool and the window read a file by name, and
// every file that reads written back and read again. Properties: no crash, no hang, no
// allocation beyond the file; the file read by name answers as its bytes do (the same
// column or the same refusal); a refusal names the file; a column that reads has bars per
// face within 2 and kMostBarsPerFace; its text reads back to itself.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/properties.h"
#include "report/columnfile.h"

namespace {

using fuzzing::Require;

// One file for the process, rewritten for each input and removed at the end; plain writes
// (no sync): the fuzzer wants the reader, not the disk.
struct ScratchFile {
  std::string path = "/tmp/talpex24-columnfile-fuzz-" + std::to_string(::getpid());
  ~ScratchFile() { ::unlink(path.c_str()); }
};

const std::string& FilePath() {
  static const ScratchFile file;
  return file.path;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  return ::close(descriptor) == 0 && done == bytes.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = FilePath();
  const auto parsed = modPrint::ParseColumnFile(bytes, path);
  if (WriteFile(path, bytes)) {
    const auto read = modPrint::ReadColumnFile(path);
    Require(read.index() == parsed.index(), "by name as by bytes");
    if (const auto* problem = std::get_if<std::string>(&read)) {
      Require(*problem == std::get<std::string>(parsed), "the same refusal", *problem);
    } else {
      Require(modPrint::ColumnFileText(std::get<modPrint::ColumnFileData>(read)) ==
                  modPrint::ColumnFileText(std::get<modPrint::ColumnFileData>(parsed)),
              "the same column by name as by bytes");
    }
  }
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    Require(problem->find("\"" + path + "\"") != std::string::npos, "a refusal names the file",
            *problem);
    return 0;
  }
  const modPrint::ColumnFileData& column = std::get<modPrint::ColumnFileData>(parsed);
  if (column.bars) {
    const nbr::Layout layout = column.input.column.layout;
    Require(layout.nx >= 2 && layout.ny >= 2 && layout.nx <= nbr::kMostBarsPerFace &&
                layout.ny <= nbr::kMostBarsPerFace,
            "bars per face within the limits");
  }
  const std::string text = modPrint::ColumnFileText(column);
  const auto again = modPrint::ParseColumnFile(text, path);
  if (const auto* problem = std::get_if<std::string>(&again)) {
    Require(false, "a written column reads back", *problem + "\n" + text);
  }
  Require(modPrint::ColumnFileText(std::get<modPrint::ColumnFileData>(again)) == text,
          "a written column reads back to itself", text);
  return 0;
}
