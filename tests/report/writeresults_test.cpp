/*
 * Tests WriteResults, which writes the calculation's results to D/ZEMPRA/ZEMPRA.TXT relative to
 * the working directory. The fixture puts each test in its own temporary working directory. The
 * tests compare the written bytes with fifteen CRLF-ended lines in both decimal formats, and check
 * that no result writes labels only and that writing again replaces the file. Each failure must
 * return the program's Portuguese message naming the path and reason, while a Snapshot of the
 * whole tree stays unchanged.
 */
#include "report/writeresults.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "calc/calculate.h"
#include "tests/common/workingdirectory.h"

namespace {

namespace fs = std::filesystem;

// The first field is the decimal separator; WorkedExample types it into the inputs, and the
// expected files show it as 10,7 or 10.7.
const modRun::NumberFormat kComma{",", "."};  // pt_BR
const modRun::NumberFormat kPoint{".", ","};  // en_US

// Qt's system 8-bit encoding on Linux is UTF-8, so "²" and "ρ" are two bytes each.
const std::string kCommaExample =
    "fcd(MPa)=10,7\r\n"
    "fyd(MPa)=434,8\r\n"
    "b(cm)=20\r\n"
    "d(cm)=45\r\n"
    "d'(cm)=5\r\n"
    "As1(cm²)=2\r\n"
    "Nd(kN)=700\r\n"
    "h(cm)=50\r\n"
    "Ac(cm²)=1000\r\n"
    "As(cm²)=8\r\n"
    "ρ(%)=0,80\r\n"
    "MRdx(kN.cm)=9668\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// This differs from kCommaExample only in the decimal marks of fcd, fyd and ρ; the integers are
// written the same way.
const std::string kPointExample =
    "fcd(MPa)=10.7\r\n"
    "fyd(MPa)=434.8\r\n"
    "b(cm)=20\r\n"
    "d(cm)=45\r\n"
    "d'(cm)=5\r\n"
    "As1(cm²)=2\r\n"
    "Nd(kN)=700\r\n"
    "h(cm)=50\r\n"
    "Ac(cm²)=1000\r\n"
    "As(cm²)=8\r\n"
    "ρ(%)=0.80\r\n"
    "MRdx(kN.cm)=9668\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// With no result, every label stays with an empty value, and the three trailing blank lines are
// still written.
const std::string kNoCalculation =
    "fcd(MPa)=\r\n"
    "fyd(MPa)=\r\n"
    "b(cm)=\r\n"
    "d(cm)=\r\n"
    "d'(cm)=\r\n"
    "As1(cm²)=\r\n"
    "Nd(kN)=\r\n"
    "h(cm)=\r\n"
    "Ac(cm²)=\r\n"
    "As(cm²)=\r\n"
    "ρ(%)=\r\n"
    "MRdx(kN.cm)=\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// The worked example as the window computes it: b = 20, d = 45, As1 = 2, Nd = 700.
modRun::Results WorkedExample(const modRun::NumberFormat& format) {
  // The typed texts carry the format's separator, so Calculate reads "10,7" under kComma and
  // "10.7" under kPoint. std::get throws if Calculate refuses the texts.
  const std::string& sep = format.decimal;
  const modRun::InputTexts texts{"10" + sep + "7", "434" + sep + "8", "20", "45", "5", "700", "2"};
  const auto outcome = modRun::Calculate(texts, format);
  return std::get<modRun::Results>(outcome);
}

// Binary mode keeps each "\r\n" byte for byte, which the expected texts rely on.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream is flushed and closed at the end of the statement, before the next line
// runs.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every folder and file under a root, with the files' bytes: what a failed write must
// leave unchanged.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Keys are generic relative paths such as "D/ZEMPRA/ZEMPRA.TXT". Folders are marked
    // "<folder>", so a created empty folder also shows up as a change.
    const std::string name = fs::relative(entry.path(), root).generic_string();
    entries[name] = entry.is_directory() ? "<folder>" : ReadAll(entry.path());
  }
  return entries;
}

// Each test runs in its own empty working directory, as the program would.
class ResultsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    root_ = fs::path(temp_.path().toStdString());
    // Entered after the temporary folder is known to be valid; reset first in TearDown, before the
    // folder's permissions are restored.
    inRoot_.emplace(root_);
  }

  void TearDown() override {
    inRoot_.reset();
    // Give write permission back so the temporary folder can be removed.
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      // The read-only ZEMPRA row leaves a folder without write permission, which would otherwise
      // block removing its contents.
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
    }
  }

  fs::path MakeFolder() const {
    // Builds both folder levels that DefaultResultsPath expects under the working directory.
    const fs::path folder = root_ / "D" / "ZEMPRA";
    fs::create_directories(folder);
    return folder;
  }

  QTemporaryDir temp_;
  fs::path root_;
  std::optional<testdata::WorkingDirectory> inRoot_;
};

TEST_F(ResultsFileTest, DefaultPathIsRelativeToTheWorkingDirectory) {
  // The path uses forward slashes and has no leading root.
  EXPECT_EQ(modPrint::DefaultResultsPath(), "D/ZEMPRA/ZEMPRA.TXT");
}

struct ExampleRow {
  const char* name;
  modRun::NumberFormat format;
  const std::string* bytes;
};

void PrintTo(const ExampleRow& row, std::ostream* out) { *out << row.name; }

class WorkedExampleTest : public ResultsFileTest, public testing::WithParamInterface<ExampleRow> {};

TEST_P(WorkedExampleTest, FileHoldsTheValuesAsTheWindowShowsThem) {
  const ExampleRow& row = GetParam();
  // The later Snapshot counts three entries: D, D/ZEMPRA and ZEMPRA.TXT. A temporary file left
  // beside the target would make four.
  const fs::path folder = MakeFolder();
  EXPECT_EQ(modPrint::WriteResults(WorkedExample(row.format), row.format), std::nullopt);
  EXPECT_EQ(ReadAll(folder / "ZEMPRA.TXT"), *row.bytes);
  // The temporary file was renamed over the target, not left beside it.
  EXPECT_EQ(Snapshot(root_).size(), 3u);
}

const ExampleRow kExampleRows[] = {
    {"CommaDecimalPtBR", kComma, &kCommaExample},
    {"PointDecimalEnUS", kPoint, &kPointExample},
};

INSTANTIATE_TEST_SUITE_P(Locales, WorkedExampleTest, testing::ValuesIn(kExampleRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsFileTest, BeforeAnyCalculationWritesFifteenLinesOfLabelsOnly) {
  const fs::path folder = MakeFolder();
  EXPECT_EQ(modPrint::WriteResults(std::nullopt, kComma), std::nullopt);
  EXPECT_EQ(ReadAll(folder / "ZEMPRA.TXT"), kNoCalculation);
  // ResultsLines gives the lines without their terminators, one per CRLF line of kNoCalculation.
  EXPECT_EQ(modPrint::ResultsLines(std::nullopt, kComma).size(), 15u);
}

TEST_F(ResultsFileTest, PrintingAgainReplacesTheFile) {
  const fs::path folder = MakeFolder();
  // 5000 bytes is longer than any results text, so a write that failed to truncate would leave
  // trailing 'x's and break the byte comparison.
  WriteAll(folder / "ZEMPRA.TXT", std::string(5000, 'x'));
  ASSERT_EQ(modPrint::WriteResults(WorkedExample(kComma), kComma), std::nullopt);
  ASSERT_EQ(modPrint::WriteResults(WorkedExample(kComma), kComma), std::nullopt);
  EXPECT_EQ(ReadAll(folder / "ZEMPRA.TXT"), kCommaExample);
  // Writing with no result after a calculation must also replace the values with labels only.
  ASSERT_EQ(modPrint::WriteResults(std::nullopt, kComma), std::nullopt);
  EXPECT_EQ(ReadAll(folder / "ZEMPRA.TXT"), kNoCalculation);
}

struct FailureRow {
  const char* name;
  // Prepares the working directory; returns false when the failure cannot be staged.
  std::function<bool(const fs::path& root)> arrange;
  const char* reason;
  // Shown when arrange returns false; it is empty for rows that can always be staged.
  const char* skipReason;
};

void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class WriteFailureTest : public ResultsFileTest, public testing::WithParamInterface<FailureRow> {};

TEST_P(WriteFailureTest, NamesFileAndReasonAndChangesNothing) {
  const FailureRow& row = GetParam();
  // A file elsewhere that a failed write must not touch.
  WriteAll(root_ / "ZEMPRA.TXT", "elsewhere\r\n");
  if (!row.arrange(root_)) GTEST_SKIP() << row.skipReason;
  // Taken after arrange, so the staged state, including any earlier file, is what must survive.
  const auto before = Snapshot(root_);

  const std::optional<std::string> error = modPrint::WriteResults(WorkedExample(kComma), kComma);

  ASSERT_TRUE(error.has_value());
  // The message names the relative path as written, not the temporary folder's absolute path.
  EXPECT_EQ(*error,
            std::string("Não foi possível escrever o arquivo D/ZEMPRA/ZEMPRA.TXT: ") + row.reason);
  EXPECT_EQ(Snapshot(root_), before);
}

// Only the stray ZEMPRA.TXT at the root exists, so the writer must neither use it nor create D.
bool NoFolders(const fs::path&) { return true; }

// D exists but ZEMPRA does not; the message still names the whole folder "D/ZEMPRA".
bool OnlyFolderD(const fs::path& root) {
  fs::create_directory(root / "D");
  return true;
}

bool TargetIsAFolder(const fs::path& root) {
  // The file inside the folder lets the Snapshot show that the writer did not remove or replace
  // the folder.
  fs::create_directories(root / "D" / "ZEMPRA" / "ZEMPRA.TXT");
  WriteAll(root / "D" / "ZEMPRA" / "ZEMPRA.TXT" / "inside.txt", "kept");
  return true;
}

bool ReadOnlyFolderWithEarlierFile(const fs::path& root) {
  const fs::path folder = root / "D" / "ZEMPRA";
  fs::create_directories(folder);
  WriteAll(folder / "ZEMPRA.TXT", "earlier\r\n");
  // Read and search for everyone, write for no one: the folder can still be listed by Snapshot.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // Permissions do not stop a privileged user (root in a container): probe first.
  const fs::path probe = folder / "probe";
  // The probe is removed whether or not it was made, so it never appears in the Snapshot; when it
  // can be written, the row is skipped.
  const bool writable = std::ofstream(probe).is_open();
  fs::remove(probe);
  return !writable;
}

// The reasons are the program's own Portuguese, whatever the system's language.
const FailureRow kFailureRows[] = {
    {"NoFolderD", NoFolders, "a pasta \"D/ZEMPRA\" não existe", ""},
    {"NoFolderZempra", OnlyFolderD, "a pasta \"D/ZEMPRA\" não existe", ""},
    {"TargetPathIsAFolder", TargetIsAFolder, "já existe uma pasta com esse nome", ""},
    // CI runs as root, which writes anywhere: ctest runs this row again as nobody.
    {"ReadOnlyFolderKeepsEarlierFile", ReadOnlyFolderWithEarlierFile,
     "sem permissão de escrita na pasta \"D/ZEMPRA\"",
     "this user may write into a folder without write permission (running as root)"},
};

// Each row's name becomes its test name, so a failure or skip shows which staging was used.
INSTANTIATE_TEST_SUITE_P(Failures, WriteFailureTest, testing::ValuesIn(kFailureRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
