// WriteMemorial writes the whole file or nothing: a failure names the file and why, and
// leaves whatever was there before.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "memorial/memorial.h"
#include "tests/memorial/samplesections.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<memorial::MemorialSection> OneSection() { return {memorialtest::C25Check()}; }

TEST(WriteMemorial, WritesOnePdfOverAnEarlierFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path path = fs::path(folder.path().toStdString()) / "P1.pdf";
  WriteAll(path, "earlier");
  EXPECT_EQ(memorial::WriteMemorial(path.string(), OneSection(), memorialtest::Header()),
            std::nullopt);
  EXPECT_TRUE(ReadAll(path).starts_with("%PDF-"));
  // Nothing else is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

// Makes the situation in `root` and returns the target path, or an empty path when the
// situation cannot be made for this user.
using Situation = fs::path (*)(const fs::path& root);

fs::path MissingFolder(const fs::path& root) { return root / "obras" / "P1.pdf"; }

fs::path TargetIsAFolder(const fs::path& root) {
  fs::create_directory(root / "P1.pdf");
  return root / "P1.pdf";
}

fs::path ReadOnlyFolderWithEarlierFile(const fs::path& root) {
  const fs::path folder = root / "obras";
  fs::create_directory(folder);
  WriteAll(folder / "P1.pdf", "earlier");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Permissions do not stop a privileged user (root in a container): probe first.
  const fs::path probe = folder / "probe";
  const bool writable = std::ofstream(probe).is_open();
  fs::remove(probe);
  return writable ? fs::path() : folder / "P1.pdf";
}

struct FailureCase {
  const char* name;
  Situation situation;
  const char* reason;
  const char* skip;  // why the situation may not be made here
};

class WriteFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, NamesTheFileAndLeavesTheFolderAsItWas) {
  const FailureCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path root = folder.path().toStdString();
  const fs::path path = c.situation(root);
  if (path.empty()) GTEST_SKIP() << c.skip;
  const auto listing = [&] {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      entries.push_back(entry.path().string() +
                        (entry.is_regular_file() ? "=" + ReadAll(entry.path()) : ""));
    }
    return entries;
  };
  const std::vector<std::string> before = listing();

  const auto message = memorial::WriteMemorial(path.string(), OneSection(), memorialtest::Header());
  ASSERT_TRUE(message);
  const std::string native =
      QDir::toNativeSeparators(QString::fromStdString(path.string())).toStdString();
  EXPECT_NE(message->find("Não foi possível escrever o arquivo " + native), std::string::npos)
      << *message;
  EXPECT_NE(message->find(c.reason), std::string::npos) << *message;
  EXPECT_EQ(listing(), before);
  // Restore write permission so the temporary folder can go.
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory())
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

// The reasons are the program's own Portuguese, whatever the system's language.
const FailureCase kFailures[] = {
    {"MissingFolder", MissingFolder, "não existe", ""},
    {"TargetIsAFolder", TargetIsAFolder, "já existe uma pasta com esse nome", ""},
    // CI runs as root, which writes anywhere: ctest runs this row again as nobody.
    {"ReadOnlyFolderKeepsEarlierFile", ReadOnlyFolderWithEarlierFile, "sem permissão de escrita",
     "this user may write into a folder without write permission (running as root)"},
};

INSTANTIATE_TEST_SUITE_P(Failures, WriteFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteMemorial, NoSectionsIsAFailureThatKeepsTheEarlierFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path path = fs::path(folder.path().toStdString()) / "P1.pdf";
  WriteAll(path, "earlier");
  const auto message = memorial::WriteMemorial(path.string(), {}, memorialtest::Header());
  ASSERT_TRUE(message);
  EXPECT_NE(message->find(path.string()), std::string::npos);
  EXPECT_EQ(ReadAll(path), "earlier");
}

}  // namespace
