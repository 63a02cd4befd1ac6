// The built program itself: its environment, exit codes and command dispatch.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/cli/runcommand.h"

namespace {

using clitest::RunTool;

// The version line must be exactly the program name, the build's TALPEX24_VERSION and one newline,
// with exit code 0.
TEST(Tool, Version) {
  const clitest::Run run = RunTool("", "--version");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, std::string("talpex24-cli ") + TALPEX24_VERSION + "\n");
}

// One help request: name labels the generated test through PrintTo and the suite's name generator,
// arguments is the command line passed, and start is the text the help must begin with.
struct HelpCase {
  std::string name;
  std::string arguments;
  std::string start;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class ToolHelp : public testing::TestWithParam<HelpCase> {};

// Code points, not bytes: a terminal shows "ã" or "·" in one column.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  // Counts every byte that is not a UTF-8 continuation byte (top bits 10), so a character written
  // as two bytes, such as "ã", adds one column, not two.
  for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

// Each help fits a terminal of 80 columns: a line the terminal wraps breaks the option
// column that the reader scans.
TEST_P(ToolHelp, GoesToStandardOutputWithinEightyColumns) {
  const clitest::Run run = RunTool("", GetParam().arguments);
  EXPECT_EQ(run.code, 0);
  // rfind from position 0 can only match at the very start, so this is a starts-with test.
  EXPECT_EQ(run.out.rfind(GetParam().start, 0), 0u) << run.out;
  // At most 79 characters per line, which leaves the 80th column free.
  for (const std::string& line : clitest::Lines(run.out)) EXPECT_LE(Columns(line), 79u) << line;
}

// Each route pairs "X --help" with "help X", so both ways of asking reach the same help; the
// lambda names each instance, as in Help/ToolHelp.Calc.
INSTANTIATE_TEST_SUITE_P(
    Help, ToolHelp,
    testing::Values(HelpCase{"Tool", "--help", "Uso: talpex24-cli COMANDO"},
                    HelpCase{"HelpAlone", "help", "Uso: talpex24-cli COMANDO"},
                    HelpCase{"Calc", "calc --help", "Uso: talpex24-cli calc"},
                    HelpCase{"HelpCalc", "help calc", "Uso: talpex24-cli calc"},
                    HelpCase{"Batch", "batch -h", "Uso: talpex24-cli batch"},
                    HelpCase{"HelpBatch", "help batch", "Uso: talpex24-cli batch"},
                    HelpCase{"Diagram", "diagram --help", "Uso: talpex24-cli diagram"},
                    HelpCase{"Check", "check --help", "Uso: talpex24-cli check"},
                    HelpCase{"Design", "design --help", "Uso: talpex24-cli design"},
                    HelpCase{"Building", "building --help", "Uso: talpex24-cli building"}),
    [](const auto& info) { return info.param.name; });

// The help shows the window's defaults as the user writes numbers.
TEST(Tool, HelpShowsTheDefaultsInTheUsersLocale) {
  // pt_BR writes the decimal comma and C the point; the last check shows that --locale given to
  // help overrides LC_ALL and yields output identical byte for byte.
  const clitest::Run ptBr = RunTool("LC_ALL=pt_BR.UTF-8", "help calc");
  EXPECT_NE(ptBr.out.find("padrão 10,7"), std::string::npos) << ptBr.out;
  EXPECT_NE(ptBr.out.find("padrão 434,8"), std::string::npos);
  const clitest::Run c = RunTool("LC_ALL=C", "calc --help");
  EXPECT_NE(c.out.find("padrão 10.7"), std::string::npos) << c.out;
  EXPECT_EQ(RunTool("LC_ALL=C", "help calc --locale pt_BR").out, ptBr.out);
}

// One language: every line the tool writes for a person is Portuguese.
TEST(Tool, SpeaksPortuguese) {
  // Runs under the C locale, so even with no Portuguese environment none of these English words
  // may appear.
  for (const char* words : {"--help", "calc --help", "batch --help", "diagram --help"}) {
    const std::string out = RunTool("LC_ALL=C", words).out;
    for (const char* english : {"Usage", "default", "Options", "show this"}) {
      EXPECT_EQ(out.find(english), std::string::npos) << words << ": " << english;
    }
  }
}

TEST(Tool, UserLocaleFromTheEnvironment) {
  const std::string calc = "calc --b 20 --d 45 --as1 2 --nd 700";
  const clitest::Run ptBr = RunTool("LC_ALL=pt_BR.UTF-8", calc);
  EXPECT_EQ(ptBr.code, 0) << ptBr.err;
  // Only the decimal separator differs between the two locales; MRdx 9668 is an integer, so it
  // reads the same in both.
  EXPECT_EQ(ptBr.out, "ro: 0,80\nMRdx: 9668\nx: 39,18828\nNRd: 700,5868\ndomain: 3-4\n");
  const clitest::Run c = RunTool("LC_ALL=C", calc);
  EXPECT_EQ(c.out, "ro: 0.80\nMRdx: 9668\nx: 39.18828\nNRd: 700.5868\ndomain: 3-4\n");
  // The option wins over the environment.
  const clitest::Run overridden = RunTool("LC_ALL=pt_BR.UTF-8", calc + " --locale C");
  EXPECT_EQ(overridden.out, c.out);
}

TEST(Tool, ExitCodesAndMessages) {
  // Exit 1 means an answer about the column (no solution), with nothing on standard output; exit 2
  // means the command line itself was refused.
  const clitest::Run none = RunTool("LC_ALL=C", "calc --b 20 --d 45 --as1 2 --nd 1200");
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "Sem solução para as dimensões e armadura dadas\n");
  const clitest::Run bad = RunTool("LC_ALL=C", "calc --b 20 --d 45 --as1 x --nd 700");
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err, "As1 = “x” não é um número\n");
  const clitest::Run unknown = RunTool("", "frobnicate");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.err,
            "talpex24-cli: comando desconhecido \"frobnicate\"\nUse 'talpex24-cli --help' para ver "
            "os comandos.\n");
  // A help request for an unknown command and an empty command line are both usage errors, exit 2.
  EXPECT_EQ(RunTool("", "help frobnicate").code, 2);
  EXPECT_EQ(RunTool("", "").code, 2);
}

TEST(Tool, BatchFromAFileAndFromStandardInput) {
  const std::string path = clitest::TempPath("columns.csv");
  // Semicolon-separated input; the output repeats the input columns and appends the results and a
  // status per row.
  std::ofstream(path) << "b;d;As1;Nd\n20;45;2;700\n";
  const std::string expected =
      "b;d;As1;Nd;ro;MRdx;x;NRd;domain;status\n20;45;2;700;0.80;9668;39.18828;700.5868;3-4;ok\n";
  // The quoted path and the < redirect show the arguments go through a shell; the second run reads
  // the same data from standard input with no path.
  const clitest::Run fromFile = RunTool("LC_ALL=C", "batch '" + path + "'");
  EXPECT_EQ(fromFile.code, 0);
  EXPECT_EQ(fromFile.out, expected);
  // No progress line when standard error is not a terminal.
  EXPECT_EQ(fromFile.err, "");
  const clitest::Run fromInput = RunTool("LC_ALL=C", "batch < '" + path + "'");
  EXPECT_EQ(fromInput.out, expected);
}

}  // namespace
