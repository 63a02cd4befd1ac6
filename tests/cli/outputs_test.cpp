// Where the tool's outputs go when the place is not an ordinary roomy folder: a full
// disk, a FIFO, a device, a standard output that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "tests/cli/runcommand.h"
#include "tests/common/devicetargets.h"
#include "tests/common/smalldisk.h"

namespace {

namespace fs = std::filesystem;

using clitest::RunTool;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const std::string kSection = "--locale pt_BR --b 20 --d 45 --as1 2 --nd 700";
const std::string kColumn = "--locale pt_BR --b 20 --d 45 --nd 700 --md 9000 --fck 25";

// Each way the tool writes a file, with FILE for the target.
struct OutputRow {
  const char* name;
  std::string arguments;
  bool needsPdfTools = false;
};

void PrintTo(const OutputRow& row, std::ostream* out) { *out << row.name; }

std::string WithTarget(std::string arguments, const fs::path& target) {
  const std::size_t at = arguments.find("FILE");
  return arguments.replace(at, 4, "'" + target.string() + "'");
}

const OutputRow kOutputs[] = {
    {"CalcReport", "calc " + kSection + " --report FILE"},
    {"DiagramCsv", "diagram " + kSection + " --csv FILE"},
    {"DiagramSvg", "diagram " + kSection + " --svg FILE"},
    {"DesignPdf", "design " + kColumn + " --pdf FILE", true},
    {"CheckPdf", "check " + kColumn + " --as1 2 --pdf FILE", true},
};

class FullDiskOutput : public testing::TestWithParam<OutputRow> {};

// The earlier file stays as it was, nothing is left beside it, the tool ends with 2 and
// names the file and the reason.
TEST_P(FullDiskOutput, KeepsTheEarlierFileAndEndsWithTwo) {
  const testdata::SmallDisk disk(64);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  const fs::path target = disk.folder() / "anterior.out";
  const std::string earlier = "o arquivo de antes\n";
  std::ofstream(target, std::ios::binary) << earlier;
  ASSERT_TRUE(disk.fill());
  const std::set<std::string> before = NamesIn(disk.folder());

  const clitest::Run run = RunTool("", WithTarget(GetParam().arguments, target));

  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_TRUE(Has(
      run.err, "Não foi possível escrever o arquivo " + target.string() + ": o disco está cheio"))
      << run.err;
  EXPECT_EQ(ReadAll(target), earlier);
  EXPECT_EQ(NamesIn(disk.folder()), before);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FullDiskOutput, testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

class DeviceOutput : public testing::TestWithParam<OutputRow> {};

// /dev/full takes nothing: the tool says so and the device node stays a device.
TEST_P(DeviceOutput, FullDeviceFailsAndStaysADevice) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const auto device = testdata::DeviceToWrite("/dev/full", 7, temp.path().toStdString());
  if (!device) GTEST_SKIP() << "no full device can be had here";

  const clitest::Run run = RunTool("", WithTarget(GetParam().arguments, *device));

  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_TRUE(Has(run.err, "o disco está cheio")) << run.err;
  EXPECT_EQ(fs::symlink_status(*device).type(), fs::file_type::character);
}

INSTANTIATE_TEST_SUITE_P(Outputs, DeviceOutput, testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

class FifoOutput : public testing::TestWithParam<OutputRow> {};

// A FIFO gets the same bytes a file would, and stays a FIFO.
TEST_P(FifoOutput, GetsTheBytesAFileWouldAndStaysAFifo) {
  const OutputRow& row = GetParam();
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path folder = temp.path().toStdString();
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  const int end = testdata::OpenFifoToRead(fifo);
  std::thread reader([&] { received = testdata::ReadFifo(end); });
  const clitest::Run run = RunTool("", WithTarget(row.arguments, fifo));
  reader.join();
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);

  const fs::path file = folder / "file";
  ASSERT_EQ(RunTool("", WithTarget(row.arguments, file)).code, 0);
  if (row.needsPdfTools) {
    // A PDF carries its moment of creation: compare what it is, not its bytes.
    EXPECT_TRUE(received.rfind("%PDF-", 0) == 0);
    EXPECT_TRUE(Has(received, "%%EOF"));
  } else {
    EXPECT_EQ(received, ReadAll(file));
  }
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"fifo", "file"}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, FifoOutput, testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

class ReaderlessFifoOutput : public testing::TestWithParam<OutputRow> {};

// A FIFO nobody reads is refused at once (it used to be waited on for ever): exit 2, the
// file named, and the FIFO stays.
TEST_P(ReaderlessFifoOutput, EndsWithTwoAtOnce) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path folder = temp.path().toStdString();
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // `timeout` turns a hang back into a failure.
  const clitest::Run run = RunTool("timeout 60", WithTarget(GetParam().arguments, fifo));
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_TRUE(Has(run.err, fifo.string() + ": é um FIFO que ninguém está lendo")) << run.err;
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"fifo"});
}

INSTANTIATE_TEST_SUITE_P(Outputs, ReaderlessFifoOutput, testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the tool with its standard output into a pipe whose reader is already closed.
clitest::Run IntoClosedPipe(const std::string& arguments) {
  const std::string errPath = clitest::TempPath("closed-pipe-" + std::to_string(getpid()));
  const std::string command = "'" TALPEX24_CLI_PATH "' " + arguments + " 2>'" + errPath + "'";
  clitest::Run run;
  int ends[2];
  if (::pipe(ends) != 0) return run;
  ::close(ends[0]);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    // As a shell starts it, whatever this test was started with.
    std::signal(SIGPIPE, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.err = ReadAll(errPath);
  return run;
}

// A reader that closed the pipe: the failed write is reported as any other (exit 2 and
// why), not a silent death by SIGPIPE (141).
TEST(ClosedPipe, EndsWithTwoAndSaysTheReaderClosedIt) {
  for (const std::string& arguments : {std::string("--version"), "design " + kColumn,
                                       "diagram " + kSection, "diagram " + kSection + " --csv -"}) {
    const clitest::Run run = IntoClosedPipe(arguments);
    EXPECT_EQ(run.code, 2) << arguments << "\n" << run.err;
    EXPECT_TRUE(Has(run.err, "quem lia a saída a fechou")) << arguments << "\n" << run.err;
  }
}

// /dev/stdout names the standard output, a pipe here: the table goes there, as with "-".
TEST(DevStdout, GetsWhatTheStandardOutputGets) {
  if (!fs::exists("/dev/stdout")) GTEST_SKIP() << "/dev/stdout is not on this system";
  const clitest::Run named = RunTool("", "diagram " + kSection + " --csv /dev/stdout");
  const clitest::Run dash = RunTool("", "diagram " + kSection + " --csv -");
  EXPECT_EQ(named.code, 0) << named.err;
  EXPECT_FALSE(named.out.empty());
  // By name it is a file, whose ';' table starts with the byte-order mark; "-" is not.
  EXPECT_EQ(named.out, "\xEF\xBB\xBF" + dash.out);
}

// Every command and the help, into a standard output that takes nothing: exit 2 and a
// message on standard error, never a silent 0.
struct StandardOutputRow {
  const char* name;
  std::string arguments;
  std::string input;  // for standard input, when the command reads a table
};

void PrintTo(const StandardOutputRow& row, std::ostream* out) { *out << row.name; }

class FullStandardOutput : public testing::TestWithParam<StandardOutputRow> {};

TEST_P(FullStandardOutput, EndsWithTwoAndSaysWhy) {
  const StandardOutputRow& row = GetParam();
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full is not on this system";
  std::string redirect = " >/dev/full";
  if (!row.input.empty()) {
    const std::string table = clitest::TempPath(std::string(row.name) + ".csv");
    std::ofstream(table) << row.input;
    redirect += " <'" + table + "'";
  }
  const clitest::Run run = RunTool("", row.arguments + redirect);
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_TRUE(Has(run.err, "saída padrão") || Has(run.err, "não foi possível escrever a tabela"))
      << run.err;
}

const std::string kNbrTable = "pilar;b;d;As1;Nd;Md\nP1;20;45;2;700;9000\n";

INSTANTIATE_TEST_SUITE_P(
    Commands, FullStandardOutput,
    testing::Values(StandardOutputRow{"Calc", "calc " + kSection, ""},
                    StandardOutputRow{"Check", "check " + kColumn + " --as1 2", ""},
                    StandardOutputRow{"Design", "design " + kColumn, ""},
                    StandardOutputRow{"CheckTable", "check --locale pt_BR --fck 25 --table -",
                                      kNbrTable},
                    StandardOutputRow{"Batch", "batch --locale pt_BR", "b;d;As1;Nd\n20;45;2;700\n"},
                    StandardOutputRow{"Diagram", "diagram " + kSection, ""},
                    StandardOutputRow{"Help", "--help", ""},
                    StandardOutputRow{"CalcHelp", "calc --help", ""},
                    StandardOutputRow{"Version", "--version", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
