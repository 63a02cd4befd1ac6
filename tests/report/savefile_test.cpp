#include "report/savefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "report/temporaryfiles.h"
#include "tests/common/devicetargets.h"
#include "tests/common/smalldisk.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Bytes that tell where they were cut: every line numbered.
std::string Numbered(std::size_t size) {
  std::string text;
  for (int line = 0; text.size() < size; ++line) text += "linha " + std::to_string(line) + "\n";
  text.resize(size);
  return text;
}

std::string Expected(const fs::path& path, const std::string& reason) {
  return "Não foi possível escrever o arquivo " + path.string() + ": " + reason;
}

// A full disk, the way it happens: the earlier file, if any, must come out as it was, and
// no temporary file may be left behind.
struct FullDiskRow {
  const char* name;
  bool earlier;         // an earlier file is in place
  bool filled;          // no byte left before the write, or some room
  std::size_t written;  // bytes of the new file
};

void PrintTo(const FullDiskRow& row, std::ostream* out) { *out << row.name; }

class FullDisk : public testing::TestWithParam<FullDiskRow> {};

TEST_P(FullDisk, KeepsTheEarlierFileAndSaysTheDiskIsFull) {
  const FullDiskRow& row = GetParam();
  const testdata::SmallDisk disk(64);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  const fs::path target = disk.folder() / "ZEMPRA.TXT";
  const std::string earlier = "fcd(MPa)=10,7\r\nanterior\r\n";
  if (row.earlier) WriteAll(target, earlier);
  if (row.filled) {
    ASSERT_TRUE(disk.fill());
  }
  const std::set<std::string> before = NamesIn(disk.folder());

  const std::optional<std::string> problem =
      modPrint::SaveBytes(target.string(), Numbered(row.written));

  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, Expected(target, "o disco está cheio"));
  EXPECT_EQ(NamesIn(disk.folder()), before);
  if (row.earlier) {
    EXPECT_EQ(ReadAll(target), earlier);
  }
}

// 64 KiB of disk: a results file of a few hundred bytes fails only when the disk is
// full; 100 KiB fails midway however much room there is.
INSTANTIATE_TEST_SUITE_P(
    Rows, FullDisk,
    testing::Values(FullDiskRow{"SmallFileOverEarlierOnFullDisk", true, true, 300},
                    FullDiskRow{"SmallFileNoEarlierOnFullDisk", false, true, 300},
                    FullDiskRow{"OneByteOnFullDisk", true, true, 1},
                    FullDiskRow{"BiggerThanTheDiskCutMidway", true, false, 100 * 1024}),
    [](const auto& info) { return std::string(info.param.name); });

// Streamed in blocks, as the tables and the memorial are written: a failure in any
// block, not only the last, fails the commit.
TEST(FullDiskStream, AFailedBlockFailsTheCommit) {
  const testdata::SmallDisk disk(64);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  const fs::path target = disk.folder() / "tabela.csv";
  WriteAll(target, "anterior\n");
  modPrint::SaveFile file(target.string());
  ASSERT_EQ(file.open(), std::nullopt);
  for (int row = 0; row < 20000; ++row) file.stream() << "P" << row << ";20;45;2;700\n";
  const std::optional<std::string> problem = file.commit();
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, Expected(target, "o disco está cheio"));
  EXPECT_EQ(ReadAll(target), "anterior\n");
  EXPECT_EQ(NamesIn(disk.folder()), std::set<std::string>{"tabela.csv"});
}

bool IsCharacterDevice(const fs::path& path) {
  return fs::symlink_status(path).type() == fs::file_type::character;
}

// A device is written into, never replaced by a regular file, which a rename over it
// would do as root.
struct DeviceRow {
  const char* name;
  const char* path;
  unsigned minor;  // of the memory devices, major 1
  std::optional<std::string> reason;
};

void PrintTo(const DeviceRow& row, std::ostream* out) { *out << row.name; }

class DeviceTarget : public testing::TestWithParam<DeviceRow> {};

TEST_P(DeviceTarget, IsWrittenIntoAndStaysADevice) {
  const DeviceRow& row = GetParam();
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::optional<fs::path> made =
      testdata::DeviceToWrite(row.path, row.minor, temp.path().toStdString());
  if (!made) GTEST_SKIP() << row.path << " cannot be had here";
  const fs::path& device = *made;
  const std::optional<std::string> problem =
      modPrint::SaveBytes(device.string(), Numbered(200 * 1024));
  EXPECT_EQ(problem, row.reason ? std::optional(Expected(device, *row.reason)) : std::nullopt);
  EXPECT_TRUE(IsCharacterDevice(device));
}

INSTANTIATE_TEST_SUITE_P(Rows, DeviceTarget,
                         testing::Values(DeviceRow{"DevNull", "/dev/null", 3, std::nullopt},
                                         DeviceRow{"DevFull", "/dev/full", 7,
                                                   "o disco está cheio"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FifoTarget, IsWrittenAsAStreamAndStaysAFifo) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path fifo = fs::path(temp.path().toStdString()) / "saida";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // More than a pipe holds, so the writer waits on the reader.
  const std::string bytes = Numbered(300 * 1024);
  std::string received;
  const int end = testdata::OpenFifoToRead(fifo);
  std::thread reader([&] { received = testdata::ReadFifo(end); });
  const std::optional<std::string> problem = modPrint::SaveBytes(fifo.string(), bytes);
  reader.join();
  EXPECT_EQ(problem, std::nullopt);
  EXPECT_EQ(received, bytes);
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(NamesIn(fifo.parent_path()), std::set<std::string>{"saida"});
}

// A FIFO that nobody reads is refused at once, never waited on, and stays a FIFO.
TEST(FifoTarget, WithoutAReaderIsRefusedAtOnce) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path fifo = fs::path(temp.path().toStdString()) / "saida";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::optional<std::string> problem = modPrint::SaveBytes(fifo.string(), "bytes");
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find(fifo.string() + ": é um FIFO que ninguém está lendo"), std::string::npos)
      << *problem;
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
}

// A read-only mount is named as such: no permission would let even root write there.
TEST(ReadOnlyMount, IsNamedAsSuchNotAsPermission) {
  const testdata::SmallDisk disk(64, true);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a file system needs root";
  const std::optional<std::string> problem =
      modPrint::SaveBytes((disk.folder() / "pilar.json").string(), "{}");
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("está num sistema de arquivos somente de leitura"), std::string::npos)
      << *problem;
  EXPECT_EQ(problem->find("permissão"), std::string::npos) << *problem;
}

// SIGTERM or SIGINT in the middle of a write removes the hidden temporary file, keeps the
// earlier file, and still ends the program by that signal.
TEST(Interrupted, WriteLeavesNoTemporaryFile) {
  for (const int signal : {SIGTERM, SIGINT}) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const fs::path folder(temp.path().toStdString());
    WriteAll(folder / "memorial.pdf", "anterior");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // As a program started from a terminal has it, whatever this test was started with.
      std::signal(signal, SIG_DFL);
      modPrint::RemoveTemporariesOnSignals();
      modPrint::SaveFile file((folder / "memorial.pdf").string());
      if (file.open()) ::_exit(3);
      file.stream() << Numbered(200 * 1024);
      ::raise(signal);
      ::_exit(4);  // not reached: the signal ends the child
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(ReadAll(folder / "memorial.pdf"), "anterior");
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"memorial.pdf"});
  }
}

class RegularTarget : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    folder_ = fs::path(temp_.path().toStdString());
  }
  QTemporaryDir temp_;
  fs::path folder_;
};

// The link stays a link and the file it names gets the bytes.
TEST_F(RegularTarget, ALinkIsFollowed) {
  WriteAll(folder_ / "real.txt", "anterior");
  fs::create_symlink("real.txt", folder_ / "link.txt");
  EXPECT_EQ(modPrint::SaveBytes((folder_ / "link.txt").string(), "novo"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.txt"));
  EXPECT_EQ(ReadAll(folder_ / "real.txt"), "novo");
  EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"link.txt", "real.txt"}));
}

TEST_F(RegularTarget, KeepsTheEarlierFilesPermissions) {
  const fs::path target = folder_ / "memorial.pdf";
  WriteAll(target, "anterior");
  const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, chosen);
  EXPECT_EQ(modPrint::SaveBytes(target.string(), "novo"), std::nullopt);
  EXPECT_EQ(fs::status(target).permissions(), chosen);
  EXPECT_EQ(ReadAll(target), "novo");
}

// Given up before the commit (an error elsewhere), the earlier file stays and the
// temporary one goes.
TEST_F(RegularTarget, NotCommittedLeavesTheEarlierFile) {
  const fs::path target = folder_ / "curva.svg";
  WriteAll(target, "anterior");
  {
    modPrint::SaveFile file(target.string());
    ASSERT_EQ(file.open(), std::nullopt);
    file.stream() << Numbered(200 * 1024);
  }
  EXPECT_EQ(ReadAll(target), "anterior");
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"curva.svg"});
}

}  // namespace
