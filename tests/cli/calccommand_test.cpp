/*
 * Runs the calc command end to end through RunIn, which calls cli::RunCalc with the given
 * arguments and captures the exit code, standard output and standard error. Most tests start from
 * one shared section and add Nd, the locale and other options. Results are checked either as whole
 * text or through Values, which maps each "name: value" line to its value. Exit code 0 comes with
 * a result, 1 with no solution for the section, and 2 with bad input, a bad option, a bad locale
 * or an unwritable report.
 */
#include "cli/calccommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/cli/runcommand.h"

namespace {

using clitest::Lines;
using clitest::RunIn;

// The section every test here shares (b 20, d 45, as1 2); each test appends --nd and whatever else
// it needs.
const std::vector<std::string> kSection20x45 = {"--b", "20", "--d", "45", "--as1", "2"};

// Takes args by value, so appending never changes a shared constant such as kSection20x45.
std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

// "name: value unit" lines as name -> value (the first word after the colon).
std::map<std::string, std::string> Values(const std::string& out) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(out)) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    // Skipping leading spaces lets indented trace lines such as "  ss: ..." key as "ss".
    const std::size_t start = line.find_first_not_of(' ');
    std::istringstream rest(line.substr(colon + 2));
    std::string value;
    // Extraction stops at the first whitespace, so "ss: 10.900238 kN/cm²" yields "10.900238"
    // without its unit.
    rest >> value;
    // A name seen twice keeps its last value.
    values[line.substr(start, colon - start)] = value;
  }
  return values;
}

TEST(Calc, PrintsTheFiveLinesInTheCLocale) {
  const clitest::Run run =
      RunIn(cli::RunCalc, With(kSection20x45, {"--nd", "700", "--locale", "C"}));
  EXPECT_EQ(run.code, 0);
  // In the C locale, the whole output is these five lines, in this order, with a decimal point.
  EXPECT_EQ(run.out, "ro: 0.80\nMRdx: 9668\nx: 39.18828\nNRd: 700.5868\ndomain: 3-4\n");
  EXPECT_EQ(run.err, "");
}

TEST(Calc, ReadsAndWritesCommasInPtBr) {
  const clitest::Run run =
      RunIn(cli::RunCalc, {"--b", "26,6", "--d", "81,8", "--as1", "5,323", "--nd", "2550,9",
                           "--fcd", "10,7", "--fyd", "434,8", "--dl", "5", "--locale", "pt_BR"});
  EXPECT_EQ(run.code, 0) << run.err;
  // Under pt_BR the output uses decimal commas; Values splits only at ": ", so "0,92" arrives
  // whole.
  EXPECT_EQ(Values(run.out)["ro"], "0,92");
  EXPECT_EQ(Values(run.out)["MRdx"], "18504");
  EXPECT_EQ(Values(run.out)["NRd"], "2551");
  EXPECT_EQ(Values(run.out)["domain"], "4a-5");
}

struct ExitCase {
  std::string name;
  std::vector<std::string> args;
  int code;
  std::string err;  // a part of standard error
};

// Lets gtest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class CalcExits : public testing::TestWithParam<ExitCase> {};

TEST_P(CalcExits, WithTheMessageOnStandardError) {
  const ExitCase& c = GetParam();
  // "--locale C" goes after each case's own arguments, so the expected messages are compared in
  // one fixed locale.
  const clitest::Run run = RunIn(cli::RunCalc, With(c.args, {"--locale", "C"}));
  EXPECT_EQ(run.code, c.code);
  EXPECT_EQ(run.out, "");
  // Standard error need only contain c.err, so a case may give just part of the message.
  EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
}

const std::string kNone = "Sem solução para as dimensões e armadura dadas";

INSTANTIATE_TEST_SUITE_P(
    Calc, CalcExits,
    testing::Values(
        ExitCase{"Nd1200NoSolution", With(kSection20x45, {"--nd", "1200"}), 1, kNone},
        // Only compression is designed: a tensile or zero Nd is bad input, said so.
        ExitCase{"NdZeroRefused", With(kSection20x45, {"--nd", "0"}), 2,
                 "Nd = 0 kN: só a compressão é calculada, Nd deve ser maior que zero"},
        ExitCase{"NdNegativeRefused", With(kSection20x45, {"--nd", "-5"}), 2,
                 "Nd = -5 kN: só a compressão é calculada"},
        ExitCase{
            "HugeDepthEnds", {"--b", "20", "--d", "3e6", "--as1", "2", "--nd", "1e30"}, 1, kNone},
        ExitCase{"UnreadableNumber", With(kSection20x45, {"--nd", "7OO"}), 2,
                 "Nd = “7OO” não é um número"},
        ExitCase{"ZeroWidthFails",
                 {"--b", "0", "--d", "45", "--as1", "2", "--nd", "700"},
                 2,
                 "b = 0 cm: deve ser maior que zero"},
        ExitCase{"OverflowFails",
                 {"--b", "3e38", "--d", "3e38", "--as1", "2", "--nd", "7"},
                 2,
                 "O cálculo excede o alcance dos números de 32 bits"},
        ExitCase{"MissingOption",
                 {"--b", "20", "--d", "45", "--nd", "700"},
                 2,
                 "talpex24-cli calc: falta --as1\nUse 'talpex24-cli calc --help' para ver as "
                 "opções.\n"},
        ExitCase{"UnknownOption", With(kSection20x45, {"--nd", "700", "--h", "50"}), 2,
                 "opção desconhecida --h"},
        ExitCase{"StrayArgument", With(kSection20x45, {"--nd", "700", "extra"}), 2,
                 "argumento inesperado \"extra\""}),
    [](const auto& info) { return info.param.name; });

TEST(Calc, UnknownLocaleIsAUsageError) {
  const clitest::Run run =
      RunIn(cli::RunCalc, With(kSection20x45, {"--nd", "700", "--locale", "xx_YY"}));
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("localidade desconhecida \"xx_YY\""), std::string::npos);
}

TEST(Calc, TraceOfNd700) {
  const clitest::Run run =
      RunIn(cli::RunCalc, With(kSection20x45, {"--nd", "700", "--trace", "--locale", "C"}));
  ASSERT_EQ(run.code, 0) << run.err;
  std::map<std::string, std::string> v = Values(run.out);
  EXPECT_EQ(v["domain"], "3-4");
  // For Nd 700 the trace reports 117 steps in domain 2, 276 in domain 3-4 and none in 4a-5, where
  // the answer falls.
  EXPECT_EQ(v["passos 2"], "117");
  EXPECT_EQ(v["passos 3-4"], "276");
  EXPECT_EQ(v["passos 4a-5"], "0");
  EXPECT_NEAR(std::stod(v["x"]), 39.19, 0.005);
  // Scan 2 combines the forces as Rcc - Rst + Rsc.
  const double sum = std::stod(v["Rcc"]) - std::stod(v["Rst"]) + std::stod(v["Rsc"]);
  EXPECT_NEAR(sum, std::stod(v["NRd"]), 1e-3);
  EXPECT_NEAR(std::stod(v["NRd"]), 700.59, 0.005);
  EXPECT_NEAR(std::stod(v["MRd"]), 9668, 0.5);
  // Every quantity with its unit; the top strain is the one scan 2 holds fixed.
  for (const char* line : {"  ss: 10.900238 kN/cm²", "  MRd: 9667.988 kN·cm", "  y: 31.350622 cm",
                           "  ec: 0.35 % (fixo nesta varredura)"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(Calc, ExactAddsTwoLinesAndKeepsTheGridAnswer) {
  const clitest::Run plain =
      RunIn(cli::RunCalc, With(kSection20x45, {"--nd", "1000", "--locale", "C"}));
  const clitest::Run exact =
      RunIn(cli::RunCalc, With(kSection20x45, {"--nd", "1000", "--exact", "--locale", "C"}));
  ASSERT_EQ(exact.code, 0);
  // --exact leaves the plain output unchanged as a prefix and only appends its own lines.
  EXPECT_EQ(exact.out.substr(0, plain.out.size()), plain.out);
  std::map<std::string, std::string> v = Values(exact.out);
  EXPECT_LT(std::stod(v["x_exact"]), std::stod(v["x"]));
  // x_exact lies below the grid's x but by less than 0.11, so the grid answer still stands.
  EXPECT_GT(std::stod(v["x_exact"]), std::stod(v["x"]) - 0.11);
}

TEST(Calc, ReportWritesTheResultsFile) {
  const std::string path = clitest::TempPath("ZEMPRA.TXT");
  const clitest::Run run = RunIn(
      cli::RunCalc, With(kSection20x45, {"--nd", "700", "--locale", "pt_BR", "--report", path}));
  EXPECT_EQ(run.code, 0) << run.err;
  // Opened in binary mode so the report's "\r\n" line ends are compared exactly as written.
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  // The report writes "key(unit)=value" lines; MRdx matches the 9668 printed on screen.
  EXPECT_NE(content.str().find("MRdx(kN.cm)=9668\r\n"), std::string::npos) << content.str();
}

TEST(Calc, ReportIntoAMissingFolderFailsWithItsMessage) {
  const clitest::Run run = RunIn(
      cli::RunCalc,
      With(kSection20x45, {"--nd", "700", "--locale", "C", "--report", "/nonexistent/x/Z.TXT"}));
  // A report that cannot be written counts as a usage error (2), not as a failed calculation.
  EXPECT_EQ(run.code, 2);
  // The message names the report file it could not write.
  EXPECT_NE(run.err.find("Z.TXT"), std::string::npos) << run.err;
}

}  // namespace
