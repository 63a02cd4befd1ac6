// talpex24-cli check and design: the named values, the exit codes, the refusals, and the
// tables, whose rows must say what the single command says for the same section.
#include "cli/nbrcommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nbr/code/design.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::Lines;
using clitest::RunIn;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// A table's header name without its unit: "MRd (kN·cm)" is MRd.
std::string Bare(const std::string& header) { return header.substr(0, header.find(" (")); }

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
    // Without materials the tool takes C25 and CA-50, as the design dialog does.
    testing::Values(SingleCase{"CheckDefaultMaterials",
                               true,
                               With(kSection20x50, {"--as1", "2", "--md", "9000"}),
                               0,
                               {{"Md_design", "9000"},
                                {"M1d_min_x", "2100"},
                                {"gamma_n", "1"},
                                {"As_min", "4"},
                                {"As_max", "40"},
                                {"verdict", "ok"}},
                               "aviso: sem My, só a direção x foi verificada"},
                    SingleCase{"CheckMinimumMomentGoverns",
                               true,
                               With(kSection20x50, {"--as1", "2", "--md", "-1000", "--fck", "25"}),
                               0,
                               {{"Md_design", "2100"}, {"verdict", "ok"}},
                               ""},
                    SingleCase{"CheckMomentTooLarge",
                               true,
                               With(kSection20x50, {"--as1", "2", "--md", "40000"}),
                               1,
                               {{"verdict", "falha"}},
                               "regra não atendida: Md,cálc = 40000 kN·cm excede MRd"},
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
                    // h = 30, so that the corner bars stay within 2·bmin = 30 cm of each other:
                    // M1d,min = 840·(1.5 + 0.03·30) = 2016 above γn·Md = 1200.
                    SingleCase{"CheckGammaN",
                               true,
                               {"--locale", "C", "--b", "15", "--d", "25", "--nd", "700", "--as1",
                                "2", "--md", "1000", "--fck", "30"},
                               0,
                               {{"gamma_n", "1.2"}, {"M1d_min_x", "2016"}, {"Md_design", "2016"}},
                               ""},
                    // 20 × 55 with 4 corner bars: along the long faces they lie 55 − 2·5 = 45 cm
                    // apart, more than min(2·20, 40) = 40 cm, so the check fails (at h = 50 they
                    // lie exactly 40 cm apart, which the rule allows).
                    SingleCase{"CheckSpacingFailsWithCornerBarsOnly",
                               true,
                               {"--locale", "C", "--b", "20", "--h", "55", "--nd", "700", "--as1",
                                "2", "--md", "1000"},
                               1,
                               {{"verdict", "falha"}},
                               "espaçamento entre eixos das barras ao longo de hx, 45 cm, acima de "
                               "40 cm"},
                    // With fck 25 the minimum steel governs: As,min = 4 cm². The cheapest layouts
                    // with As ≥ 4 at As + 0,5·n: 4 φ 12.5 (4.91 + 2 = 6.91), 6 φ 10 (4.71 + 3 =
                    // 7.71), 8 φ 10 (6.28 + 4 = 10.28); the first holds (MRd ≈ 13612, below).
                    SingleCase{"DesignMinimumSteel",
                               false,
                               With(kSection20x50, {"--md", "9000", "--fck", "25"}),
                               0,
                               {{"layout", "2x2"}, {"n", "4"}, {"phi", "12.5"}, {"verdict", "ok"}},
                               ""},
                    SingleCase{"DesignPtBrBarWithComma",
                               false,
                               {"--locale", "pt_BR", "--b", "20", "--d", "45", "--nd", "700",
                                "--md", "9000", "--fck", "25"},
                               0,
                               {{"phi", "12,5"}, {"layout", "2x2"}},
                               ""},
                    SingleCase{"DesignBeyondTheMaximumSteel",
                               false,
                               With(kSection20x50, {"--md", "90000", "--fck", "25"}),
                               1,
                               {{"layout", ""}, {"phi", ""}, {"verdict", "falha"}},
                               "sem solução: nenhuma armadura até As,max = 40 cm²"}),
    [](const auto& info) { return info.param.name; });

struct RefusalCase {
  std::string name;
  bool check;
  std::vector<std::string> args;
  std::string error;  // a part of standard error
  // 1 for a column outside what the standard's methods cover, 2 for data that cannot be used.
  int code = 2;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ExitByWhatIsRefusedAndSayWhy) {
  const RefusalCase& c = GetParam();
  const clitest::Run run = RunIn(c.check ? cli::RunCheck : cli::RunDesign, c.args);
  EXPECT_EQ(run.code, c.code);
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
            "a menor dimensão da seção, 12 cm, é menor que 14 cm",
            1},
        RefusalCase{
            "CoverPastTheMiddle",
            false,
            {"--locale", "C", "--b", "20", "--h", "50", "--dl", "10", "--nd", "700", "--md", "0"},
            "d' = 10 cm deve ser menor que a metade do menor lado, 10 cm",
            1},
        RefusalCase{"WallLike",
                    false,
                    {"--locale", "C", "--b", "20", "--h", "120", "--nd", "700", "--md", "0"},
                    "um lado da seção tem 6 vezes o outro, mais que 5",
                    1},
        RefusalCase{
            "HeightAndDepthBoth",
            false,
            {"--locale", "C", "--b", "20", "--h", "50", "--d", "45", "--nd", "700", "--md", "0"},
            "informe h (hx) ou d, não os dois"},
        RefusalCase{"ConcreteAboveC90", false, With(kSection20x50, {"--md", "0", "--fck", "95"}),
                    "o modelo vale até a classe C90", 1},
        RefusalCase{"UnknownSteel", false, With(kSection20x50, {"--md", "0", "--steel", "CA-70"}),
                    "aço \"CA-70\" desconhecido"},
        RefusalCase{"UnknownDiagram", true,
                    With(kSection20x50, {"--as1", "2", "--md", "0", "--diagram", "curvo"}),
                    "diagrama \"curvo\" desconhecido"},
        RefusalCase{"Tension",
                    false,
                    {"--locale", "C", "--b", "20", "--d", "45", "--nd", "-700", "--md", "0"},
                    "só se dimensiona a compressão",
                    1},
        RefusalCase{"MisplacedGroup",
                    false,
                    {"--locale", "pt_BR", "--b", "0.8", "--d", "45", "--nd", "700", "--md", "0"},
                    "b = “0.8” tem um separador de milhar fora do lugar"},
        RefusalCase{"MissingMoment", false, kSection20x50, "falta --mx"},
        RefusalCase{"MissingBars", true, With(kSection20x50, {"--md", "0"}), "falta --as1"},
        RefusalCase{"ConcreteTwice", false,
                    With(kSection20x50, {"--md", "0", "--fck", "25", "--fcd", "17"}),
                    "informe fck ou fcd, não os dois"},
        // A value next to its limit is written with the digits that tell them apart.
        RefusalCase{"JustUnder14",
                    true,
                    {"--locale", "C", "--b", "13.999999", "--d", "45", "--nd", "700", "--as1", "2",
                     "--md", "0"},
                    "a menor dimensão da seção, 13.999999 cm, é menor que 14 cm",
                    1},
        RefusalCase{"JustAboveC90", false,
                    With(kSection20x50, {"--md", "0", "--fck", "90.0000001"}),
                    "fck = 90.0000001 MPa passa de 90 MPa", 1},
        RefusalCase{"GammaJustUnderOne", false,
                    With(kSection20x50, {"--md", "0", "--fck", "25", "--gamma-c", "0.99999999"}),
                    "γc = 0.99999999 é menor que 1"},
        // Sizes no column has read as themselves, never as 0 or as 309 digits.
        RefusalCase{"HugeWidth",
                    false,
                    {"--locale", "C", "--b", "1e308", "--d", "45", "--nd", "700", "--md", "0"},
                    "hy = 1e308 cm está fora da escala de um pilar"},
        RefusalCase{"TinyCover", false, With(kSection20x50, {"--md", "0", "--dl", "1e-300"}),
                    "d' = 1e-300 cm está fora da escala de um pilar"}),
    [](const auto& info) { return info.param.name; });

// Md and As1 may be zero, so a size too small for a column there is taken as it is, the
// subnormal numbers too: what zero gives, and never "fora da escala".
struct TinyCase {
  std::string name;
  bool check;
  std::vector<std::string> tiny;
  std::vector<std::string> zero;
};

void PrintTo(const TinyCase& c, std::ostream* os) { *os << c.name; }

class TinyWhereZeroIsAllowed : public testing::TestWithParam<TinyCase> {};

TEST_P(TinyWhereZeroIsAllowed, GivesWhatZeroGives) {
  const TinyCase& c = GetParam();
  const auto command = c.check ? cli::RunCheck : cli::RunDesign;
  const clitest::Run tiny = RunIn(command, With(kSection20x50, c.tiny));
  const clitest::Run zero = RunIn(command, With(kSection20x50, c.zero));
  EXPECT_EQ(tiny.err.find("fora da escala"), std::string::npos) << tiny.err;
  EXPECT_EQ(tiny.code, zero.code) << tiny.err;
  // M1d,min = 700·(1,5 + 0,03·50) = 2100 kN·cm governs both.
  EXPECT_EQ(Values(tiny.out)["Md_design"], "2100");
  EXPECT_EQ(Values(tiny.out)["verdict"], Values(zero.out)["verdict"]);
  EXPECT_EQ(Values(tiny.out)["MRd"], Values(zero.out)["MRd"]);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TinyWhereZeroIsAllowed,
                         testing::Values(TinyCase{"SubnormalMoment",
                                                  false,
                                                  {"--md", "4.9e-324", "--fck", "25"},
                                                  {"--md", "0", "--fck", "25"}},
                                         TinyCase{"NegativeTinyMoment",
                                                  true,
                                                  {"--md", "-1e-9", "--as1", "2", "--fck", "25"},
                                                  {"--md", "0", "--as1", "2", "--fck", "25"}},
                                         TinyCase{"SubnormalBars",
                                                  true,
                                                  {"--md", "0", "--as1", "4.9e-324", "--fck", "25"},
                                                  {"--md", "0", "--as1", "0", "--fck", "25"}}),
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
  // The full precision gives the single command's numbers exactly.
  const clitest::Run run = RunIn(
      cli::RunCheck,
      {"--locale", "C", "--table", "-", "--diagram", "parabola", "--precision", "full"}, table);
  // P3 fails, P4 is refused, P5 cannot be read: the table comes out whole, with exit 1.
  ASSERT_EQ(run.code, 1) << run.err;
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"pilar",
                                                  "b(cm)",
                                                  "d",
                                                  "As1",
                                                  "Nd",
                                                  "Md",
                                                  "fck",
                                                  "steel",
                                                  "MRd (kN·cm)",
                                                  "util",
                                                  "MRd_x (kN·cm)",
                                                  "MRd_y (kN·cm)",
                                                  "MRd_xx (kN·cm)",
                                                  "MRd_yy (kN·cm)",
                                                  "util_aprox",
                                                  "util_min",
                                                  "Md_design (kN·cm)",
                                                  "M1d_min_x (kN·cm)",
                                                  "M1d_min_y (kN·cm)",
                                                  "gamma_n",
                                                  "domain",
                                                  "x (cm)",
                                                  "stirrups",
                                                  "ties",
                                                  "warnings",
                                                  "verdict",
                                                  "status"}));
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
      if (records[0][column] == "warnings") continue;
      EXPECT_EQ(row[column], values.at(Bare(records[0][column])))
          << "row " << i + 1 << ", " << records[0][column];
    }
  }
  EXPECT_EQ(records[1].back(), "ok");
  EXPECT_EQ(records[2].back(), "ok");
  // A failing verdict says why in the status.
  EXPECT_EQ(records[3][records[3].size() - 2], "falha");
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
  const std::vector<std::string> args = {"--locale", "C", "--table", "-", "--precision", "full"};
  const clitest::Run one = RunIn(cli::RunDesign, With(args, {"--jobs", "1"}), table);
  const clitest::Run two = RunIn(cli::RunDesign, With(args, {"--jobs", "2"}), table);
  // 0 when every row passes, 1 when some row finds no bars: either way the same on 1 and 2 jobs.
  ASSERT_LE(one.code, 1) << one.err;
  EXPECT_EQ(two.code, one.code);
  EXPECT_EQ(two.out, one.out);
  const auto records = clitest::Records(one.out);
  ASSERT_EQ(records.size(), 601u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"b", "d", "Nd", "Md", "fck", "layout", "n", "phi (mm)",
                                      "As (cm²)", "As_calc (cm²)", "rho (%)", "util", "util_min",
                                      "stirrups", "ties", "warnings", "verdict", "status"}));
  const clitest::Run single = RunIn(cli::RunDesign, {"--locale", "C", "--b", "21", "--d", "45",
                                                     "--nd", "301", "--md", "5040", "--fck", "25"});
  const auto values = Values(single.out);
  for (std::size_t column = 5; column + 1 < records[2].size(); ++column) {
    if (records[0][column] == "warnings") continue;
    EXPECT_EQ(records[2][column], values.at(Bare(records[0][column]))) << records[0][column];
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
// The row is the README's worked example: 4 φ 12.5 mm, MRd 13612 kN·cm, util
// 9000/13612 = 0.66118, written rounded up to 0,662; As = 4·π·1.25²/4 = 4.909 cm² and
// ρ = 100·4.909/(20·50) = 0.4909 %, to the nearest 0,01 cm² and 0,001 %.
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
  EXPECT_EQ(cell("layout"), "2x2");
  EXPECT_EQ(cell("phi (mm)"), "12,5");
  EXPECT_EQ(cell("As (cm²)"), "4,91");
  EXPECT_EQ(cell("rho (%)"), "0,491");
  EXPECT_EQ(cell("util"), "0,662");
  EXPECT_EQ(cell("verdict"), "ok");
}

TEST(Tables, MissingColumnIsAUsageError) {
  const clitest::Run run =
      RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"}, "b;d;As1;Md\n20;45;2;0\n");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("falta a coluna obrigatória \"Nd\""), std::string::npos) << run.err;
}

// A row without the bars says so in its status; the table goes on.
TEST(Tables, RowWithoutBarsSaysSo) {
  const clitest::Run run =
      RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"}, "b;d;Nd;Md\n20;45;700;0\n");
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 2u) << run.err;
  EXPECT_EQ(records[1].back(), "falta a barra: informe As1 ou φ (phi)");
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
  EXPECT_EQ(values.at("layout"), "2x2");
  EXPECT_EQ(values.at("phi"), "12.5");
  EXPECT_NEAR(std::stod(values.at("As")), 4 * 1.2272, 4e-4);
  EXPECT_EQ(values.at("domain"), "4");
  EXPECT_NEAR(std::stod(values.at("x")), 28.663, 0.002);
  EXPECT_NEAR(std::stod(values.at("MRd")), 13612, 2);
  EXPECT_NEAR(std::stod(values.at("util")), 0.661, 0.001);
  EXPECT_EQ(values.at("verdict"), "ok");
}

}  // namespace

namespace {

double Number(const std::map<std::string, std::string>& values, const std::string& name) {
  return std::stod(values.at(name));
}

// A corner column in oblique bending: the resisting moment points the way of the demand,
// the exact utilisation is radial, and the approximate one is 17.2.5.2's formula on the
// uniaxial capacities the tool prints.
TEST(Oblique, CornerColumnAnswersTowardTheDemand) {
  const clitest::Run run =
      RunIn(cli::RunCheck, {"--locale", "C", "--hx", "40", "--hy", "20", "--nd", "600", "--mx",
                            "4000", "--my", "3000", "--bars", "2x2", "--phi", "16"});
  ASSERT_LE(run.code, 1) << run.err;
  const auto v = Values(run.out);
  EXPECT_NEAR(Number(v, "MRd_y") / Number(v, "MRd_x"), 3000.0 / 4000, 1e-9);
  EXPECT_NEAR(
      Number(v, "util"),
      std::max(5000 / std::hypot(Number(v, "MRd_x"), Number(v, "MRd_y")), Number(v, "util_min")),
      1e-9);
  const double rx = 4000 / Number(v, "MRd_xx");
  const double ry = 3000 / Number(v, "MRd_yy");
  EXPECT_NEAR(Number(v, "util_aprox"), std::pow(std::pow(rx, 1.2) + std::pow(ry, 1.2), 1 / 1.2),
              1e-9);
  // M1d,min = 600·(1.5 + 0.03·40) = 1620 and 600·(1.5 + 0.03·20) = 1260.
  EXPECT_EQ(v.at("M1d_min_x"), "1620");
  EXPECT_EQ(v.at("M1d_min_y"), "1260");
  // Stirrups: φt = 5 mm ≥ 16/4; spacing min(20, bmin 20, 12·1.6 = 19.2) → 19 cm.
  EXPECT_EQ(v.at("stirrups"), "φt 5 c/ 19");
}

// The worked anchor of the member: C25, 50 × 20, le 280 both ways, Nd 1000 kN, no moments.
// λx = 280·√12/50 = 19.40, λy = 280·√12/20 = 48.50 > 35; ν = 1000/(1000·2.5/1.4) = 0.56;
// 1/r = 0.005/(20·1.06) = 2.3585e-4; M2d,y = 1000·280²/10·2.3585e-4 = 1849.1 kN·cm;
// My,min,tot = 1000·(1.5 + 0.6) + 1849.1 = 3949.1.
TEST(Member, WorkedAnchorByApproximateCurvature) {
  const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "C", "--hx", "50", "--hy", "20",
                                                  "--nd", "1000", "--lex", "280", "--ley", "280"});
  ASSERT_LE(run.code, 1) << run.err;
  const auto v = Values(run.out);
  EXPECT_NEAR(Number(v, "lambda_x"), 19.40, 0.005);
  EXPECT_NEAR(Number(v, "lambda_y"), 48.50, 0.005);
  EXPECT_EQ(v.at("lambda1_y"), "35");
  EXPECT_EQ(v.at("M2d_x"), "0");  // λx ≤ λ1: no second order
  EXPECT_NEAR(Number(v, "M2d_y"), 1849.1, 0.1);
  EXPECT_NEAR(Number(v, "Md_tot_y"), 3949.1, 0.1);
  EXPECT_EQ(v.at("situation"), "envoltória mínima");
  EXPECT_NEAR(Number(v, "util"), Number(v, "util_min"), 0);
}

// Columns as members, each worked by hand from 15.8 (C25: fcd = 2,5/1,4 kN/cm², so for a
// section hx × hy ν = Nd·1,4/(2,5·hx·hy)). An entry with no number is a value the tool
// leaves empty (no second order in that direction).
struct MemberCase {
  std::string name;
  std::vector<std::string> args;
  std::map<std::string, std::optional<double>> values;
};

void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

class MemberColumn : public testing::TestWithParam<MemberCase> {};

TEST_P(MemberColumn, GivesTheHandCalculation) {
  const MemberCase& c = GetParam();
  const clitest::Run run = RunIn(cli::RunDesign, With({"--locale", "C"}, c.args));
  ASSERT_EQ(run.code, 0) << run.err << run.out;
  const auto v = Values(run.out);
  for (const auto& [name, expected] : c.values) {
    if (!expected) {
      EXPECT_EQ(v.at(name), "") << name;
      continue;
    }
    EXPECT_NEAR(Number(v, name), *expected, 5e-9 * std::max(1.0, std::fabs(*expected))) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HandCalculations, MemberColumn,
    testing::Values(
        // Edge column 50 × 20, Nd 1000, le 400 both ways, My 3000 at the top and −1500 at
        // the base (double curvature), no Mx.
        // x: λ = 400·√12/50 = 27,713; no moment, so αb = 1 and λ1 = 25 → 35: no 2nd order.
        // y: λ = 400·√12/20 = 69,282; M1d,A = 3000 ≥ M1d,min = 1000·(1,5 + 0,6) = 2100;
        //    αb = 0,60 + 0,40·(−1500/3000) = 0,40 (the lower clamp exactly);
        //    e1 = 3 cm, λ1 = (25 + 12,5·3/20)/0,4 = 26,875/0,4 = 67,1875 < λ: 2nd order;
        //    ν = 1400/2500 = 0,56, 1/r = 0,005/(20·1,06) = 2,3585e-4 (below 0,005/20);
        //    M2d = 1000·400²/10·1/r = 16e6·0,005/21,2 = 3773,585;
        //    Md,tot = 0,4·3000 + 3773,585 = 4973,585 ≥ 3000.
        MemberCase{"EdgeColumnDoubleCurvature",
                   {"--hx", "50", "--hy", "20", "--nd", "1000", "--lex", "400", "--ley", "400",
                    "--my-top", "3000", "--my-base", "-1500"},
                   {{"lambda_x", 400 * std::sqrt(12.0) / 50},
                    {"lambda1_x", 35},
                    {"alpha_b_x", 1},
                    // λx ≤ λ1: M2d = 0 and Md,tot = M1d,A = 0, no moment in x.
                    {"M2d_x", 0},
                    {"Md_tot_x", 0},
                    {"lambda_y", 20 * std::sqrt(12.0)},
                    {"lambda1_y", 67.1875},
                    {"alpha_b_y", 0.4},
                    {"M2d_y", 16e6 * 0.005 / 21.2},
                    {"Md_tot_y", 1200 + 16e6 * 0.005 / 21.2}}},
        // Corner column 30 × 25, Nd 700, le 350 both ways, single curvature both ways:
        // Mx 2500 top / 1000 base, My 1800 top / 2200 base.
        // ν = 700·1,4/(2,5·750) = 980/1875 = 0,522667; Nd·le²/10 = 700·122500/10 = 8 575 000.
        // x: λ = 350·√12/30 = 40,415; M1d,min = 700·2,4 = 1680 ≤ 2500;
        //    αb = 0,60 + 0,40·1000/2500 = 0,76; e1 = 3,571 cm;
        //    λ1 = (25 + 12,5·3,571/30)/0,76 = 26,488/0,76 = 34,85 → 35 < λ: 2nd order;
        //    1/r = 0,005/(30·1,022667) = 1,62973e-4 (below 0,005/30);
        //    M2d = 8 575 000·1/r = 1397,49; Md,tot = 0,76·2500 + 1397,49 = 3297,49.
        // y: λ = 350·√12/25 = 48,497; M1d,A = 2200 (the base) ≥ M1d,min = 700·2,25 = 1575;
        //    αb = 0,60 + 0,40·1800/2200 = 0,927273; e1 = 3,143 cm;
        //    λ1 = (25 + 12,5·3,143/25)/0,927273 = 26,571/0,927273 = 28,66 → 35 < λ;
        //    1/r = 0,005/(25·1,022667) = 1,95567e-4 (below 0,005/25);
        //    M2d = 8 575 000·1/r = 1676,99; Md,tot = 0,6·2200 + 0,4·1800 + 1676,99 = 3716,99.
        MemberCase{
            "CornerColumnBothDirections",
            {"--hx", "30", "--hy", "25", "--nd", "700", "--lex", "350", "--ley", "350", "--mx-top",
             "2500", "--mx-base", "1000", "--my-top", "1800", "--my-base", "2200"},
            {{"lambda_x", 350 * std::sqrt(12.0) / 30},
             {"lambda1_x", 35},
             {"alpha_b_x", 0.76},
             {"M2d_x", 8575000 * 0.005 / (30 * (980.0 / 1875 + 0.5))},
             {"Md_tot_x", 1900 + 8575000 * 0.005 / (30 * (980.0 / 1875 + 0.5))},
             {"lambda_y", 14 * std::sqrt(12.0)},
             {"lambda1_y", 35},
             {"alpha_b_y", 0.6 + 0.4 * 1800 / 2200},
             {"M2d_y", 8575000 * 0.005 / (25 * (980.0 / 1875 + 0.5))},
             {"Md_tot_y", 2040 + 8575000 * 0.005 / (25 * (980.0 / 1875 + 0.5))}}},
        // Cantilever in x, 40 × 25, Nd 500, le,x = 600 (twice its height), clamp moment 5000,
        // mid-height 2500 (a load at the top); y held at both ends, le,y = 300, no moments.
        // ν = 500·1,4/(2,5·1000) = 0,28.
        // x: λ = 600·√12/40 = 51,962; M1d,A = 5000 (the clamp) ≥ M1d,min = 500·2,7 = 1350;
        //    αb = 0,80 + 0,20·2500/5000 = 0,90; e1 = 10 cm;
        //    λ1 = (25 + 12,5·10/40)/0,9 = 28,125/0,9 = 31,25 → 35 < λ: 2nd order;
        //    1/r = 0,005/(40·0,78) = 1,6026e-4, above 0,005/40: 1/r = 1,25e-4;
        //    M2d = 500·600²/10·1,25e-4 = 2250; Md,tot = 0,9·5000 + 2250 = 6750 (at the base).
        // y: λ = 300·√12/25 = 41,569; no moment: αb = 1, λ1 = 35 < λ, M1d,A* = M1d,min =
        //    500·2,25 = 1125; 1/r = 0,005/(25·0,78) = 2,564e-4, above 0,005/25: 2e-4;
        //    M2d = 500·300²/10·2e-4 = 900; Md,tot = 1125 + 900 = 2025.
        MemberCase{"CantileverWithMidHeightMoment",
                   {"--hx", "40", "--hy", "25", "--nd", "500", "--lex", "600", "--ley", "300",
                    "--support-x", "balanco", "--mx-base", "5000", "--mx-mid", "2500"},
                   {{"lambda_x", 15 * std::sqrt(12.0)},
                    {"lambda1_x", 35},
                    {"alpha_b_x", 0.9},
                    {"M2d_x", 2250},
                    {"Md_tot_x", 6750},
                    {"lambda_y", 12 * std::sqrt(12.0)},
                    {"lambda1_y", 35},
                    {"alpha_b_y", 1},
                    {"M2d_y", 900},
                    {"Md_tot_y", 2025}}}),
    [](const testing::TestParamInfo<MemberCase>& info) { return info.param.name; });

// What a member cannot use is refused, naming it, instead of being dropped from the answer.
struct MemberMisuse {
  std::string name;
  std::vector<std::string> args;
  std::string message;  // a part of standard error
};

void PrintTo(const MemberMisuse& c, std::ostream* os) { *os << c.name; }

class MemberEntries : public testing::TestWithParam<MemberMisuse> {};

TEST_P(MemberEntries, AreRefusedWhenTheyWouldGoUnused) {
  const MemberMisuse& c = GetParam();
  const clitest::Run run = RunIn(
      cli::RunDesign, With({"--locale", "C", "--hx", "50", "--hy", "20", "--nd", "1000"}, c.args));
  EXPECT_EQ(run.code, 2) << run.out;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MemberEntries,
    testing::Values(MemberMisuse{"SectionMomentBesideLengths",
                                 {"--lex", "280", "--ley", "280", "--mx", "5000"},
                                 "Mx não é usado no pilar como barra"},
                    MemberMisuse{"SectionMomentSpelledMd",
                                 {"--lex", "280", "--ley", "280", "--md", "5000"},
                                 "Md não é usado no pilar como barra"},
                    MemberMisuse{"SectionMyBesideLengths",
                                 {"--lex", "280", "--ley", "280", "--my", "5000"},
                                 "My_topo e My_base"},
                    MemberMisuse{"EndMomentWithoutLengths",
                                 {"--mx", "1000", "--mx-top", "3000"},
                                 "Mx_topo só vale para o pilar como barra"},
                    MemberMisuse{"SupportWithoutLengths",
                                 {"--mx", "1000", "--support-y", "balanco"},
                                 "support_y só vale para o pilar como barra"},
                    MemberMisuse{"MidHeightMomentOfAPinnedDirection",
                                 {"--lex", "280", "--ley", "280", "--my-mid", "3000"},
                                 "My_meio só vale com apoio y balanco ou transversal"}),
    [](const testing::TestParamInfo<MemberMisuse>& info) { return info.param.name; });

// A table row is refused the same way, and the rows beside it are still computed.
TEST(MemberTable, RowWithAnUnusedMidHeightMomentIsRefusedAlone) {
  const std::string table =
      "pilar;hx;hy;Nd;lex;ley;support_x;Mx_base;Mx_meio\n"
      "P1;40;25;500;600;300;balanco;5000;2500\n"
      "P2;40;25;500;600;300;;5000;2500\n";
  const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "C", "--table", "-"}, table);
  EXPECT_EQ(run.code, 1) << run.err;
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 3u) << run.out;
  EXPECT_EQ(records[1].back(), "ok");
  EXPECT_EQ(records[2].back(),
            "Mx_meio só vale com apoio x balanco ou transversal (cargas ao longo da altura)");
}

// Loads as they arrive: γf multiplies every force and moment; kN·m become kN·cm once.
// Nd = 1.4·500 = 700, Md = 1.4·40 kN·m = 5600 kN·cm; M1d,min = 700·3 = 2100.
TEST(Loads, GammaFAndMomentsInKilonewtonMetres) {
  const clitest::Run run =
      RunIn(cli::RunCheck, {"--locale", "C", "--b", "20", "--h", "50", "--nd", "500", "--md", "40",
                            "--moment-unit", "kNm", "--gamma-f", "1.4", "--as1", "2"});
  ASSERT_LE(run.code, 1) << run.err;
  const auto v = Values(run.out);
  EXPECT_EQ(v.at("Md_design"), "5600");
  EXPECT_EQ(v.at("M1d_min_x"), "2100");
}

// The slowest design found, typed as a user would: it checked 19,487 candidates in 25 s of
// processor time and ended in "sem solução"; it now stops at the budget, says so and
// ends with 1 (no solution) in about 0,6 s.
TEST(Design, TheSlowestColumnStopsAtTheBudget) {
  const std::clock_t start = std::clock();
  const clitest::Run run =
      RunIn(cli::RunDesign,
            {"--locale",  "C",         "--hx",           "1000",       "--hy",      "200",
             "--nd",      "212500",    "--lex",          "12000",      "--ley",     "2400",
             "--mx-top",  "6.375e+07", "--mx-base",      "-6.375e+07", "--my-top",  "8.925e+06",
             "--my-base", "8.925e+06", "--second-order", "rigidez",    "--diagram", "parabola"});
  const double took = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_EQ(run.code, 1) << run.err;
  const std::string said = "sem solução: a busca passou de " +
                           std::to_string(nbr::kCandidateBudget) +
                           " candidatos: informe o arranjo ou a bitola";
  EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
  // Processor time, which a busy machine does not stretch: 0,6 s in a release build, about
  // 15 s unoptimised under the sanitizers. The message says the walk stopped at its budget.
  EXPECT_LT(took, 60.0);
}

}  // namespace
