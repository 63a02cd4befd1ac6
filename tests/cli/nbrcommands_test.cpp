// talpex24-cli check and design: the named values, the exit codes, the refusals, and the
// tables, whose rows must say what the single command says for the same section.
#include "cli/nbrcommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/cli/runcommand.h"

namespace {

using clitest::Lines;
using clitest::RunIn;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// "name: value" lines as a map; lines without ": " (the notes) are left out.
std::map<std::string, std::string> Values(const std::string& out) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(out)) {
    const auto at = line.find(": ");
    if (at != std::string::npos && line.find(' ') == at + 1) {
      values[line.substr(0, at)] = line.substr(at + 2);
    }
  }
  return values;
}

const std::vector<std::string> kSection20x50 = {"--locale", "C",  "--b",  "20",
                                                "--d",      "45", "--nd", "700"};

struct SingleCase {
  std::string name;
  bool check;
  std::vector<std::string> args;
  int code;
  std::map<std::string, std::string> values;  // some of the named values
  std::string note;                           // a part of the notes, or ""
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class SingleSection : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleSection, PrintsTheNamedValuesAndExitsByTheVerdict) {
  const SingleCase& c = GetParam();
  const clitest::Run run = RunIn(c.check ? cli::RunCheck : cli::RunDesign, c.args);
  EXPECT_EQ(run.code, c.code) << run.err;
  const auto values = Values(run.out);
  for (const auto& [name, value] : c.values) EXPECT_EQ(values.at(name), value) << name;
  if (!c.note.empty()) {
    EXPECT_NE(run.out.find(c.note), std::string::npos) << run.out;
  }
}

// Hand values for b = 20, h = 50, Nd = 700 kN: M1d,min = 700·(1.5 + 0.03·50) = 2100 kN·cm;
// As,min = max(0.15·700/43.48, 0.004·1000) = 4 cm²; As,max = 0.04·1000 = 40 cm².
// With b = 15: γn = 1.95 − 0.05·15 = 1.2, so Nd = 840 and M1d,min = 840·3 = 2520.
INSTANTIATE_TEST_SUITE_P(
    Sections, SingleSection,
    testing::Values(SingleCase{"CheckWindowMaterials",
                               true,
                               With(kSection20x50, {"--as1", "2", "--md", "9000"}),
                               0,
                               {{"Md_design", "9000"},
                                {"M1d_min", "2100"},
                                {"gamma_n", "1"},
                                {"domain", "4"},
                                {"As_min", "4"},
                                {"As_max", "40"},
                                {"verdict", "ok"}},
                               "aviso: fck = 14.98 MPa abaixo de 20 MPa"},
                    SingleCase{"CheckMinimumMomentGoverns",
                               true,
                               With(kSection20x50, {"--as1", "2", "--md", "-1000", "--fck", "25"}),
                               0,
                               {{"Md_design", "2100"}, {"verdict", "ok"}},
                               ""},
                    SingleCase{"CheckMomentTooLarge",
                               true,
                               With(kSection20x50, {"--as1", "2", "--md", "12000"}),
                               1,
                               {{"verdict", "falha"}},
                               "regra não atendida: Md,cálc = 12000 kN·cm excede MRd"},
                    SingleCase{"CheckForceBeyondTheSection",
                               true,
                               {"--locale", "C", "--b", "20", "--d", "45", "--nd", "5000", "--as1",
                                "2", "--md", "100"},
                               1,
                               {{"MRd", ""}, {"util", ""}, {"domain", ""}, {"verdict", "falha"}},
                               "regra não atendida: Nd = 5000 kN excede NRd,max"},
                    SingleCase{"CheckSteelBelowMinimum",
                               true,
                               With(kSection20x50, {"--as1", "0.5", "--md", "100", "--fck", "25"}),
                               1,
                               {{"verdict", "falha"}},
                               "regra não atendida: As = 2 cm² abaixo de As,min = 4 cm²"},
                    SingleCase{"CheckGammaN",
                               true,
                               {"--locale", "C", "--b", "15", "--d", "45", "--nd", "700", "--as1",
                                "2", "--md", "1000", "--fck", "30"},
                               0,
                               {{"gamma_n", "1.2"}, {"M1d_min", "2520"}, {"Md_design", "2520"}},
                               ""},
                    // With fck 25 the minimum steel governs: As = 4 cm², As1 = 1 cm²; four bars of
                    // 10 mm give 3.14 cm², of 12.5 mm 4.91 cm².
                    SingleCase{
                        "DesignMinimumSteel",
                        false,
                        With(kSection20x50, {"--md", "9000", "--fck", "25"}),
                        0,
                        {{"As_req", "4"}, {"As1_req", "1"}, {"bar", "12.5"}, {"verdict", "ok"}},
                        ""},
                    SingleCase{"DesignPtBrBarWithComma",
                               false,
                               {"--locale", "pt_BR", "--b", "20", "--d", "45", "--nd", "700",
                                "--md", "9000", "--fck", "25"},
                               0,
                               {{"bar", "12,5"}, {"As_req", "4"}},
                               ""},
                    SingleCase{"DesignBeyondTheMaximumSteel",
                               false,
                               With(kSection20x50, {"--md", "90000", "--fck", "25"}),
                               1,
                               {{"As_req", ""}, {"bar", ""}, {"verdict", "falha"}},
                               "sem solução com quatro barras"}),
    [](const auto& info) { return info.param.name; });

struct RefusalCase {
  std::string name;
  bool check;
  std::vector<std::string> args;
  std::string error;  // a part of standard error
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ExitWithTwoAndSayWhy) {
  const RefusalCase& c = GetParam();
  const clitest::Run run = RunIn(c.check ? cli::RunCheck : cli::RunDesign, c.args);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    testing::Values(
        RefusalCase{
            "TooThin",
            true,
            {"--locale", "C", "--b", "12", "--d", "45", "--nd", "700", "--as1", "2", "--md", "0"},
            "a menor dimensão da seção, 12 cm, é menor que 14 cm"},
        RefusalCase{"DepthAtCover",
                    false,
                    {"--locale", "C", "--b", "20", "--d", "5", "--nd", "700", "--md", "0"},
                    "d = 5 cm deve ser maior que"},
        RefusalCase{"ConcreteAboveC90", false, With(kSection20x50, {"--md", "0", "--fck", "95"}),
                    "o modelo vale até a classe C90"},
        RefusalCase{"UnknownSteel", false, With(kSection20x50, {"--md", "0", "--steel", "CA-70"}),
                    "aço \"CA-70\" desconhecido"},
        RefusalCase{"UnknownDiagram", true,
                    With(kSection20x50, {"--as1", "2", "--md", "0", "--diagram", "curvo"}),
                    "diagrama \"curvo\" desconhecido"},
        RefusalCase{"Tension",
                    false,
                    {"--locale", "C", "--b", "20", "--d", "45", "--nd", "-700", "--md", "0"},
                    "só se dimensiona a compressão"},
        RefusalCase{"MisplacedGroup",
                    false,
                    {"--locale", "pt_BR", "--b", "0.8", "--d", "45", "--nd", "700", "--md", "0"},
                    "b = “0.8” tem um separador de milhar fora do lugar"},
        RefusalCase{"MissingMoment", false, kSection20x50, "falta --md"},
        RefusalCase{"MissingBars", true, With(kSection20x50, {"--md", "0"}), "falta --as1"},
        RefusalCase{"ConcreteTwice", false,
                    With(kSection20x50, {"--md", "0", "--fck", "25", "--fcd", "17"}),
                    "informe fck ou fcd, não os dois"}),
    [](const auto& info) { return info.param.name; });

// A table row says what the single command says for the same section.
TEST(Tables, CheckRowsEqualTheSingleCommand) {
  const std::string table =
      "pilar;b(cm);d;As1;Nd;Md;fck;steel\n"
      "P1;20;45;2;700;9000;;\n"
      "P2;20;45;2;700;12000;30;CA-60\n"
      "P3;20;45;2;5000;100;;\n"
      "P4;12;45;2;700;0;;\n"
      "P5;20;x;2;700;0;;\n";
  const clitest::Run run =
      RunIn(cli::RunCheck, {"--locale", "C", "--table", "-", "--diagram", "parabola"}, table);
  // P3 fails, P4 is refused, P5 cannot be read: the table comes out whole, with exit 1.
  ASSERT_EQ(run.code, 1) << run.err;
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"pilar", "b(cm)", "d", "As1", "Nd", "Md", "fck",
                                                  "steel", "MRd", "util", "Md_design", "M1d_min",
                                                  "gamma_n", "domain", "x", "verdict", "status"}));
  const std::vector<std::vector<std::string>> singles = {
      {"--b", "20", "--d", "45", "--as1", "2", "--nd", "700", "--md", "9000"},
      {"--b", "20", "--d", "45", "--as1", "2", "--nd", "700", "--md", "12000", "--fck", "30",
       "--steel", "CA-60"},
      {"--b", "20", "--d", "45", "--as1", "2", "--nd", "5000", "--md", "100"}};
  for (std::size_t i = 0; i < singles.size(); ++i) {
    const clitest::Run single =
        RunIn(cli::RunCheck, With(singles[i], {"--locale", "C", "--diagram", "parabola"}));
    const auto values = Values(single.out);
    const std::vector<std::string>& row = records[i + 1];
    for (std::size_t column = 8; column + 1 < row.size(); ++column) {
      EXPECT_EQ(row[column], values.at(records[0][column]))
          << "row " << i + 1 << ", " << records[0][column];
    }
  }
  EXPECT_EQ(records[1].back(), "ok");
  EXPECT_EQ(records[2].back(), "ok");
  // A failing verdict says why in the status.
  EXPECT_EQ(records[3][15], "falha");
  EXPECT_EQ(records[3].back().rfind("regra não atendida: Nd = 5000 kN excede NRd,max", 0), 0u)
      << records[3].back();
  EXPECT_EQ(records[4].back(),
            "a menor dimensão da seção, 12 cm, é menor que 14 cm (NBR "
            "6118:2014, 13.2.3)");
  EXPECT_EQ(records[5].back(), "d = “x” não é um número");
  EXPECT_EQ(records[5][8], "");
}

TEST(Tables, DesignColumnsAndJobs) {
  std::string table = "b;d;Nd;Md;fck\n";
  for (int i = 0; i < 600; ++i) {
    table += std::to_string(20 + i % 30) + ";45;" + std::to_string(300 + i) + ";" +
             std::to_string(5000 + 40 * i) + ";" + (i % 3 ? "25" : "") + "\n";
  }
  const clitest::Run one =
      RunIn(cli::RunDesign, {"--locale", "C", "--table", "-", "--jobs", "1"}, table);
  const clitest::Run two =
      RunIn(cli::RunDesign, {"--locale", "C", "--table", "-", "--jobs", "2"}, table);
  // Some of the 600 rows need more than As,max.
  ASSERT_EQ(one.code, 1) << one.err;
  EXPECT_EQ(two.code, one.code);
  EXPECT_EQ(two.out, one.out);
  const auto records = clitest::Records(one.out);
  ASSERT_EQ(records.size(), 601u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"b", "d", "Nd", "Md", "fck", "As_req", "As1_req", "bar",
                                      "As1", "rho", "util", "verdict", "status"}));
  const clitest::Run single = RunIn(cli::RunDesign, {"--locale", "C", "--b", "21", "--d", "45",
                                                     "--nd", "301", "--md", "5040", "--fck", "25"});
  const auto values = Values(single.out);
  for (std::size_t column = 5; column + 1 < records[2].size(); ++column) {
    EXPECT_EQ(records[2][column], values.at(records[0][column])) << records[0][column];
  }
}

// Exit status of a table: 0 when every row is computed and passes, 1 when some row
// fails or is refused (the table still comes out whole), 2 when the table cannot be used.
struct TableExitCase {
  std::string name;
  bool check;
  std::string rows;  // after the header pilar;b;d;As1;Nd;Md
  int code;
};

void PrintTo(const TableExitCase& c, std::ostream* os) { *os << c.name; }

class TableExits : public testing::TestWithParam<TableExitCase> {};

TEST_P(TableExits, SayWhetherEveryRowPasses) {
  const TableExitCase& c = GetParam();
  const std::string input = "pilar;b;d;As1;Nd;Md\n" + c.rows;
  const clitest::Run run = RunIn(c.check ? cli::RunCheck : cli::RunDesign,
                                 {"--locale", "C", "--table", "-", "--fck", "25"}, input);
  EXPECT_EQ(run.code, c.code) << run.err;
  if (c.code == 2) {
    EXPECT_EQ(run.out, "");
    return;
  }
  std::size_t rows = 0;
  for (const char ch : c.rows) rows += ch == '\n' ? 1 : 0;
  EXPECT_EQ(clitest::Records(run.out).size(), rows + 1);
}

// P1 passes. Designed, it is the README's worked example (4 φ 12.5 mm, MRd 13612 kN·cm
// for Md 9000). Checked with As1 = 2 cm² in C25 and CA-50: NRd = 700 kN at x ≈ 28.5 cm,
// concrete 0.85·1.786·20·0.8·28.5 = 692 kN at 25 − 0.4·28.5 = 13.6 cm, top bars
// 4·43.48 = 174 kN, bottom bars at −3.5‰·(45 − 28.5)/28.5 = −2.03‰, 4·(−2.03e-3·21000)
// = −170 kN, both at 20 cm: MRd ≈ 692·13.6 + (174 + 170)·20 ≈ 16300 kN·cm, above 9000
// and below 20000.
const std::string kPasses = "P1;20;45;2;700;9000\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, TableExits,
    testing::Values(TableExitCase{"CheckAllPass", true, kPasses + kPasses, 0},
                    TableExitCase{"DesignAllPass", false, kPasses + kPasses, 0},
                    TableExitCase{"HeaderOnly", true, "", 0},
                    TableExitCase{"CheckOneFails", true, kPasses + "P2;20;45;2;700;20000\n", 1},
                    // 90000 kN·cm needs more than As,max.
                    TableExitCase{"DesignOneFails", false, kPasses + "P2;20;45;2;700;90000\n", 1},
                    TableExitCase{"OneRefused", true, kPasses + "P2;12;45;2;700;9000\n", 1},
                    TableExitCase{"OneUnreadable", false, kPasses + "P2;20;45;2;abc;9000\n", 1},
                    TableExitCase{"OneBrokenLine", true, "\"P2;20;45;2;700;9000\n" + kPasses, 1},
                    TableExitCase{"OneTooShort", false, kPasses + "P2;20;45\n", 1}),
    [](const auto& info) { return info.param.name; });

TEST(Tables, BadHeaderAndMissingFileExitWithTwo) {
  EXPECT_EQ(RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"}, "b;d;As1;Nd;Md (tf·m)\n").code,
            2);
  EXPECT_EQ(RunIn(cli::RunDesign, {"--locale", "C", "--table", "/nonexistent/t.csv"}).code, 2);
  for (const std::vector<std::string>& tableOnly :
       {std::vector<std::string>{"--bom"}, std::vector<std::string>{"--id", "pilar"}}) {
    const clitest::Run run = RunIn(
        cli::RunDesign,
        With({"--locale", "C", "--b", "20", "--d", "45", "--nd", "700", "--md", "0"}, tableOnly));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(tableOnly.front() + " só vale com --table"), std::string::npos)
        << run.err;
  }
}

// The headers people write: bw, Md in kN·m, the class as C25, the steel as aço CA-50.
// The row is the README's worked example: 4 φ 12.5 mm, MRd 13612 kN·cm, util 0.661.
TEST(Tables, HeadersPeopleWriteGiveTheSameDesign) {
  const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "pt_BR", "--table", "-"},
                                 "Pilar;bw;d;Nd;Md (kN·m);classe;Aço\nP1;20;45;700;90;C25;CA-50\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 2u);
  const std::vector<std::string>& names = records[0];
  const auto cell = [&](const std::string& name) {
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? std::string("<missing>") : records[1][at - names.begin()];
  };
  EXPECT_EQ(cell("As_req"), "4");
  EXPECT_EQ(cell("bar"), "12,5");
  EXPECT_NEAR(std::stod(cell("util").replace(1, 1, ".")), 9000.0 / 13612, 1e-3);
  EXPECT_EQ(cell("verdict"), "ok");
}

TEST(Tables, MissingColumnIsAUsageError) {
  const clitest::Run run =
      RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"}, "b;d;Nd;Md\n20;45;700;0\n");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("falta a coluna obrigatória \"As1\""), std::string::npos) << run.err;
}

}  // namespace

namespace {

// The README's worked example, by hand. fck 25: fcd = 2.5/1.4 = 1.7857 kN/cm²; CA-50:
// fyd = 50/1.15 = 43.478 kN/cm², εyd = 2.0704 ‰. As,min = 0.004·20·50 = 4 cm² governs
// (0.15·700/43.478 = 2.42); 4 φ 10 give 3.14 cm², 4 φ 12.5 give 4.909 cm² (As1 1.2272).
// At x = 28.663 cm (domain 4: x34 = 3.5/(3.5 + 2.0704)·45 = 28.27 < x < d = 45):
//   concrete 0.85·1.7857·20·0.8·28.663 = 696.1 kN, lever 25 − 0.4·28.663 = 13.535 cm;
//   top bars ε = 3.5·(28.663 − 5)/28.663 = 2.889 ‰ > εyd: 2·1.2272·43.478 = 106.71 kN;
//   bottom bars ε = −3.5·(45 − 28.663)/28.663 = −1.995 ‰: 2·1.2272·(−41.89) = −102.8 kN;
//   NRd = 696.1 + 106.71 − 102.8 = 700.0 kN, and
//   MRd = 696.1·13.535 + 106.71·20 + 102.8·20 = 13612 kN·cm; util = 9000/13612 = 0.661.
TEST(WorkedExample, DesignOfTheReadmeByHand) {
  const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "C", "--b", "20", "--d", "45", "--nd",
                                                  "700", "--md", "9000", "--fck", "25"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto values = Values(run.out);
  EXPECT_EQ(values.at("As_req"), "4");
  EXPECT_EQ(values.at("bar"), "12.5");
  EXPECT_NEAR(std::stod(values.at("As1")), 1.2272, 1e-4);
  EXPECT_EQ(values.at("domain"), "4");
  EXPECT_NEAR(std::stod(values.at("x")), 28.663, 0.002);
  EXPECT_NEAR(std::stod(values.at("MRd")), 13612, 2);
  EXPECT_NEAR(std::stod(values.at("util")), 0.661, 0.001);
  EXPECT_EQ(values.at("verdict"), "ok");
}

}  // namespace
