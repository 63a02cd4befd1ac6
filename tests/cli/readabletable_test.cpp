// The tables of check and design as people read them: numbers rounded to the safe side,
// units in the headers, result names that never repeat an input, a warnings column, the
// tool's own output read back, and verdicts that never pass a failing rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/roundednumber.h"
#include "cli/nbrcommands.h"
#include "cli/nbrtable.h"
#include "tables/headernames.h"
#include "tables/resultcolumns.h"
#include "tables/tableheader.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::RunIn;
using modRun::Rounding;

modRun::NumberFormat Comma() {
  modRun::NumberFormat format;
  format.decimal = ",";
  format.group = ".";
  return format;
}

modRun::NumberFormat Point() { return modRun::NumberFormat{}; }

// ---------------------------------------------------------------------------------------
// One number rounded: each way, on both sides of each boundary.

struct RoundingCase {
  std::string name;
  double value;
  int decimals;
  Rounding rounding;
  bool comma;
  std::optional<std::string> expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name; }

class RoundedNumbers : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundedNumbers, KeepTheSafeSide) {
  const RoundingCase& c = GetParam();
  EXPECT_EQ(modRun::RoundedNumber(c.value, c.decimals, c.rounding, c.comma ? Comma() : Point()),
            c.expected);
}

const double kJustAboveOne = std::nextafter(1.0, 2.0);

INSTANTIATE_TEST_SUITE_P(
    Boundaries, RoundedNumbers,
    testing::Values(
        // Utilisations go up: a failing one never reads 1,000 or less.
        RoundingCase{"UtilJustFailing", 1.0004, 3, Rounding::AwayFromZero, true, "1,001"},
        RoundingCase{"UtilOneUlpFailing", kJustAboveOne, 3, Rounding::AwayFromZero, true, "1,001"},
        RoundingCase{"UtilExactlyOne", 1.0, 3, Rounding::AwayFromZero, true, "1,000"},
        RoundingCase{"UtilJustPassing", 0.9996, 3, Rounding::AwayFromZero, true, "1,000"},
        RoundingCase{"UtilOnADigit", 0.999, 3, Rounding::AwayFromZero, true, "0,999"},
        // 0.7 is stored a little below 0.7: it still reads as the 0.7 it stands for.
        RoundingCase{"UtilDecimalStoredBelow", 0.7, 3, Rounding::AwayFromZero, true, "0,700"},
        RoundingCase{"UtilZero", 0.0, 3, Rounding::AwayFromZero, false, "0.000"},
        RoundingCase{"UtilTinyNegative", -0.0001, 3, Rounding::AwayFromZero, false, "-0.001"},
        // Capacities go down (toward zero): a rounded MRd never promises more.
        RoundingCase{"CapacityJustBelowWhole", 13612.999, 0, Rounding::TowardZero, true, "13612"},
        RoundingCase{"CapacityWhole", 13612.0, 0, Rounding::TowardZero, true, "13612"},
        RoundingCase{"CapacityJustAboveWhole", 13612.001, 0, Rounding::TowardZero, true, "13612"},
        RoundingCase{"NegativeComponentShrinks", -250.7, 0, Rounding::TowardZero, true, "-250"},
        // 0.1 is stored a little above 0.1: it still reads as 0,1.
        RoundingCase{"CapacityDecimalStoredAbove", 0.1, 1, Rounding::TowardZero, true, "0,1"},
        // Demands and geometry go to the nearest.
        RoundingCase{"NearestDown", 28.66349, 2, Rounding::Nearest, true, "28,66"},
        RoundingCase{"NearestUp", 28.66651, 2, Rounding::Nearest, true, "28,67"},
        RoundingCase{"NearestWholeUp", 1469.6, 0, Rounding::Nearest, false, "1470"},
        RoundingCase{"NearestPadsZeros", 4.9, 2, Rounding::Nearest, true, "4,90"},
        RoundingCase{"NearestSmallNegativeIsZero", -0.0001, 3, Rounding::Nearest, false, "0.000"},
        // Beyond what rounds in whole units, and what is no number: left as computed.
        RoundingCase{"TooLarge", 1e13, 0, Rounding::Nearest, false, std::nullopt},
        RoundingCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 3, Rounding::Nearest,
                     false, std::nullopt},
        RoundingCase{"Infinite", std::numeric_limits<double>::infinity(), 0, Rounding::TowardZero,
                     false, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Each result column: its header and its digits.

struct CellCase {
  std::string name;  // the result column
  std::string computed;
  std::string header;
  std::string readable;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class ResultCells : public testing::TestWithParam<CellCase> {};

TEST_P(ResultCells, CarryTheUnitAndTheColumnsDigits) {
  const CellCase& c = GetParam();
  EXPECT_EQ(tables::ResultHeader(c.name), c.header);
  EXPECT_EQ(tables::ReadableCell(c.name, c.computed, Comma()), c.readable);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ResultCells,
    testing::Values(CellCase{"MRd", "13612,93", "MRd (kN·cm)", "13612"},
                    CellCase{"MRd_xx", "288,9", "MRd_xx (kN·cm)", "288"},
                    CellCase{"Md_design", "1469,6", "Md_design (kN·cm)", "1470"},
                    CellCase{"M1d_min_x", "1470", "M1d_min_x (kN·cm)", "1470"},
                    CellCase{"M2d_x", "937,5000000000001", "M2d_x (kN·cm)", "938"},
                    CellCase{"util", "0,6611812", "util", "0,662"},
                    CellCase{"util_min", "1,0004", "util_min", "1,001"},
                    CellCase{"util_topo", "0,3176", "util_topo", "0,318"},
                    CellCase{"x", "28,663", "x (cm)", "28,66"},
                    CellCase{"As", "4,908738521234052", "As (cm²)", "4,91"},
                    CellCase{"rho", "0,4908738521234052", "rho (%)", "0,491"},
                    CellCase{"gamma_n", "1,25", "gamma_n", "1,250"},
                    CellCase{"lambda_x", "17,32050807568877", "lambda_x", "17,32"},
                    CellCase{"alpha_b_y", "0,6666666666666667", "alpha_b_y", "0,667"},
                    // Catalogue sizes, counts and words stay as computed.
                    CellCase{"phi", "12,5", "phi (mm)", "12,5"}, CellCase{"n", "4", "n", "4"},
                    CellCase{"domain", "4a", "domain", "4a"},
                    CellCase{"MRd", "", "MRd (kN·cm)", ""}, CellCase{"util", "", "util", ""},
                    CellCase{"stirrups", "φt 5 c/ 12", "stirrups", "φt 5 c/ 12"}),
    [](const auto& info) {
      return info.param.name + (info.param.computed.empty() ? "Blank" : "");
    });

// ---------------------------------------------------------------------------------------
// Whole tables.

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// A table read back: the header, then each row by header name.
struct ReadTable {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

ReadTable Read(const std::string& out, char separator = ';') {
  const auto records = clitest::Records(out, separator);
  ReadTable table;
  if (records.empty()) return table;
  table.header = records.front();
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < table.header.size() && c < records[r].size(); ++c) {
      row[table.header[c]] = records[r][c];
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

double Number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stod(text);
}

std::string Plain(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// Rows on both sides of MRd: the section of the README (20 × 50, 2 cm² bars, Nd 700 kN),
// with Md a hair above, at and below the resisting moment the full precision gives. The
// printed utilisation is above 1 exactly when the verdict is falha, and a failing row's
// rounded Md_design is never below its rounded MRd.
TEST(ReadableTable, UtilisationNeverReadsPassingOnAFailingRow) {
  const std::vector<std::string> section = {"--locale", "C",     "--b", "20",   "--d",
                                            "45",       "--as1", "2",   "--nd", "700"};
  const clitest::Run single = RunIn(cli::RunCheck, With(section, {"--md", "0"}));
  const auto at = single.out.find("MRd: ");
  ASSERT_NE(at, std::string::npos) << single.out;
  const double MRd = std::stod(single.out.substr(at + 5));
  struct Side {
    double factor;
    std::string util;  // as printed
    std::string verdict;
  };
  const std::vector<Side> sides = {{1.0004, "1.001", "falha"},
                                   {1.0 + 1e-9, "1.001", "falha"},
                                   {0.9996, "1.000", "ok"},
                                   {0.9986, "0.999", "ok"}};
  std::string table = "b;d;As1;Nd;Md\n";
  for (const Side& side : sides) table += "20;45;2;700;" + Plain(MRd * side.factor) + "\n";
  const clitest::Run run = RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"}, table);
  EXPECT_EQ(run.code, 1) << run.err;
  const ReadTable read = Read(run.out);
  ASSERT_EQ(read.rows.size(), sides.size());
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const auto& row = read.rows[i];
    EXPECT_EQ(row.at("util"), sides[i].util) << "row " << i;
    EXPECT_EQ(row.at("verdict"), sides[i].verdict) << "row " << i;
    EXPECT_EQ(Number(row.at("util")) > 1.0, row.at("verdict") == "falha") << "row " << i;
    EXPECT_EQ(row.at("MRd (kN·cm)"), std::to_string(static_cast<long long>(std::floor(MRd))));
    if (row.at("verdict") == "falha") {
      EXPECT_GE(Number(row.at("Md_design (kN·cm)")), Number(row.at("MRd (kN·cm)"))) << "row " << i;
    }
  }
}

// --precision full writes the shortest exact form under the same headers; a precision the
// tool does not know, or one without a table, is a usage error.
TEST(ReadableTable, FullPrecisionKeepsTheHeaders) {
  const std::string table = "pilar;b;d;As1;Nd;Md\nP1;20;45;2;700;9000\n";
  for (const bool check : {true, false}) {
    const auto command = check ? cli::RunCheck : cli::RunDesign;
    const clitest::Run readable = RunIn(command, {"--locale", "C", "--table", "-"}, table);
    const clitest::Run full =
        RunIn(command, {"--locale", "C", "--table", "-", "--precision", "full"}, table);
    const clitest::Run named =
        RunIn(command, {"--locale", "C", "--table", "-", "--precision", "readable"}, table);
    ASSERT_EQ(readable.code, 0) << readable.err;
    EXPECT_EQ(full.code, 0) << full.err;
    EXPECT_EQ(Read(full.out).header, Read(readable.out).header);
    EXPECT_EQ(named.out, readable.out);
    EXPECT_NE(full.out, readable.out);
    const clitest::Run unknown =
        RunIn(command, {"--locale", "C", "--table", "-", "--precision", "3"}, table);
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("--precision precisa de readable ou full"), std::string::npos)
        << unknown.err;
    std::vector<std::string> section = {"--locale", "C",   "--b",  "20", "--d",         "45",
                                        "--nd",     "700", "--md", "0",  "--precision", "full"};
    if (check) section = With(section, {"--as1", "2"});
    const clitest::Run single = RunIn(command, section);
    EXPECT_EQ(single.code, 2);
    EXPECT_NE(single.err.find("--precision só vale com --table"), std::string::npos) << single.err;
  }
}

// With every column the command reads in the table, no result repeats an input's name or
// is read as one: design's phi and layout become phi_dim and layout_dim.
struct NamesCase {
  std::string name;
  bool check;
  bool member;  // with lex and ley: the member's results
  std::vector<std::string> renamed;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class EveryInputColumn : public testing::TestWithParam<NamesCase> {};

TEST_P(EveryInputColumn, NeverSharesANameWithAResult) {
  const NamesCase& c = GetParam();
  // Every input, As1 for design too (it passes through there), and an identification.
  std::vector<std::string> names = {"pilar"};
  for (const tables::InputColumn& input : tables::NbrInputs(true)) {
    if (!c.member && (input.name == "lex" || input.name == "ley")) continue;
    names.emplace_back(input.name);
  }
  std::string table;
  for (std::size_t i = 0; i < names.size(); ++i) table += (i ? ";" : "") + names[i];
  table += "\n";
  const clitest::Run run =
      RunIn(c.check ? cli::RunCheck : cli::RunDesign, {"--locale", "C", "--table", "-"}, table);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> header = Read(run.out).header;
  ASSERT_GT(header.size(), names.size());
  std::vector<std::string> bare;
  for (const std::string& name : header) bare.push_back(tables::FoldedName(tables::BareName(name)));
  for (std::size_t i = 0; i < bare.size(); ++i) {
    for (std::size_t j = i + 1; j < bare.size(); ++j) {
      EXPECT_NE(bare[i], bare[j]) << header[i] << " and " << header[j];
    }
  }
  const auto inputs = tables::NbrInputs(c.check);
  for (std::size_t i = names.size(); i < header.size(); ++i) {
    EXPECT_FALSE(tables::KnownColumnOf(header[i], inputs)) << header[i] << " reads as an input";
  }
  for (const std::string& renamed : c.renamed) {
    EXPECT_NE(std::find(header.begin(), header.end(), renamed), header.end()) << renamed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EveryInputColumn,
    testing::Values(NamesCase{"CheckSection", true, false, {"MRd (kN·cm)", "x (cm)"}},
                    NamesCase{"CheckMember", true, true, {"M2d_x (kN·cm)", "util"}},
                    NamesCase{"DesignSection", false, false, {"phi_dim (mm)", "layout_dim"}},
                    NamesCase{"DesignMember", false, true, {"phi_dim (mm)", "layout_dim"}}),
    [](const auto& info) { return info.param.name; });

// A design table's output, fed to check --table, gives the same rows: check reads the
// designed bars (layout, phi) and says the same utilisation and verdict, in columns of
// its own beside the design's. P1 is the README's worked example; P4 finds no bars
// (90000 kN·cm is beyond As,max), so check has none to read and says so.
class RoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, DesignOutputCheckedGivesTheSameRows) {
  const std::string table =
      "pilar;b;d;Nd;Md;fck\n"
      "P1;20;45;700;9000;25\n"
      "P2;40;35;1500;20000;\n"
      "P3;20;55;900;15000;30\n"
      "P4;20;45;700;90000;\n";
  const std::vector<std::string> args = {"--locale", "pt_BR",       "--table",
                                         "-",        "--precision", GetParam()};
  const clitest::Run design = RunIn(cli::RunDesign, args, table);
  ASSERT_EQ(design.code, 1) << design.err;
  const clitest::Run check = RunIn(cli::RunCheck, args, design.out);
  EXPECT_EQ(check.code, design.code) << check.err;
  const ReadTable designed = Read(design.out);
  const ReadTable checked = Read(check.out);
  ASSERT_EQ(checked.rows.size(), 4u);
  // The design's own columns come through untouched.
  EXPECT_TRUE(std::equal(designed.header.begin(), designed.header.end(), checked.header.begin()));
  for (std::size_t i = 0; i < checked.rows.size(); ++i) {
    const auto& row = checked.rows[i];
    for (const std::string& name : designed.header) {
      EXPECT_EQ(row.at(name), designed.rows[i].at(name)) << "row " << i << ", " << name;
    }
    if (i == 3) continue;
    EXPECT_EQ(row.at("util_verif"), row.at("util")) << "row " << i;
    EXPECT_EQ(row.at("util_min_verif"), row.at("util_min")) << "row " << i;
    EXPECT_EQ(row.at("verdict_verif"), row.at("verdict")) << "row " << i;
    EXPECT_EQ(row.at("stirrups_verif"), row.at("stirrups")) << "row " << i;
  }
  EXPECT_EQ(checked.rows[0].at("verdict_verif"), "ok");
  EXPECT_EQ(checked.rows[3].at("verdict"), "falha");
  EXPECT_EQ(checked.rows[3].at("status_verif"), "falta a barra: informe As1 ou φ (phi)");
}

INSTANTIATE_TEST_SUITE_P(Precisions, RoundTrip, testing::Values("readable", "full"));

// The warnings a single section prints reach the row, joined by " | " and quoted where
// they hold the separator; empty when none (the program's As,max convention is for every
// row and stays in --help).
TEST(ReadableTable, WarningsReachTheRows) {
  struct Row {
    std::string cells;  // pilar;b;d;phi;Nd;Md;My;fck;steel;diagram
    std::vector<std::string> warnings;
  };
  const std::vector<Row> rows = {
      {"C15;20;45;12.5;700;9000;;15;;parabola",
       {"fck = 15 MPa abaixo de 20 MPa", "só a direção x foi verificada"}},
      {"OnlyX;20;45;12.5;700;9000;;;;parabola", {"só a direção x foi verificada"}},
      {"Inclined;20;45;12.5;700;9000;1000;;;rect",
       {"nos planos inclinados o bloco retangular usa 90 % de αc·fcd (NBR 6118:2014, 17.2.2 e); "
        "a parábola-retângulo não tem esse fator"}},
      {"CA60;20;45;12.5;700;9000;1000;;CA-60;parabola", {"para o CA-60"}},
      {"None;20;45;12.5;700;9000;1000;;;parabola", {}},
      {"Refused;12;45;12.5;700;9000;;;;", {}},
  };
  for (const char separator : {';', ','}) {
    std::string table = "pilar;b;d;phi;Nd;Md;My;fck;steel;diagram\n";
    for (const Row& row : rows) table += row.cells + "\n";
    std::replace(table.begin(), table.end(), ';', separator);
    const clitest::Run run =
        RunIn(cli::RunCheck, {"--locale", "C", "--table", "-", "--sep", std::string(1, separator)},
              table);
    const ReadTable read = Read(run.out, separator);
    ASSERT_EQ(read.rows.size(), rows.size()) << run.err;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string& cell = read.rows[i].at("warnings");
      if (rows[i].warnings.empty()) {
        EXPECT_EQ(cell, "") << rows[i].cells;
        continue;
      }
      for (const std::string& warning : rows[i].warnings) {
        EXPECT_NE(cell.find(warning), std::string::npos) << rows[i].cells << ": " << cell;
      }
      EXPECT_EQ(cell.find("As,max adotado"), std::string::npos) << cell;
      const std::size_t joins = rows[i].warnings.size() - 1;
      std::size_t found = 0;
      for (auto at = cell.find(" | "); at != std::string::npos; at = cell.find(" | ", at + 1)) {
        ++found;
      }
      EXPECT_EQ(found, joins) << cell;
    }
  }
}

// A section that fails exactly one rule is never said to pass: its row's verdict is
// falha with that rule in the status, alone; the single command's verdict line says falha
// and exits 1, and so does the table.
struct OneRuleCase {
  std::string name;
  std::string header;
  std::string row;
  std::vector<std::string> single;  // the same section as options
  std::string rule;                 // a part of the failed rule's text
};

void PrintTo(const OneRuleCase& c, std::ostream* os) { *os << c.name; }

class FailingOneRule : public testing::TestWithParam<OneRuleCase> {};

TEST_P(FailingOneRule, IsNeverSaidToPass) {
  const OneRuleCase& c = GetParam();
  const clitest::Run table =
      RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"}, c.header + "\n" + c.row + "\n");
  EXPECT_EQ(table.code, 1) << table.err;
  const ReadTable read = Read(table.out);
  ASSERT_EQ(read.rows.size(), 1u) << table.out;
  const auto& row = read.rows.front();
  EXPECT_EQ(row.at("verdict"), "falha");
  const std::string& status = row.at("status");
  EXPECT_EQ(status.rfind("regra não atendida: ", 0), 0u) << status;
  EXPECT_NE(status.find(c.rule), std::string::npos) << status;
  EXPECT_EQ(status.find(" | "), std::string::npos) << "more than one rule: " << status;

  const clitest::Run single = RunIn(cli::RunCheck, With({"--locale", "C"}, c.single));
  EXPECT_EQ(single.code, 1) << single.err;
  EXPECT_NE(single.out.find("\nverdict: falha\n"), std::string::npos) << single.out;
  EXPECT_EQ(single.out.find("verdict: ok"), std::string::npos) << single.out;
  EXPECT_NE(single.out.find("regra não atendida: "), std::string::npos) << single.out;
  EXPECT_NE(single.out.find(c.rule), std::string::npos) << single.out;
}

const std::string kSectionHeader = "hx;hy;bars;phi;Nd;Mx;My";

// d' = 5 cm, C25 and CA-50, dmax 19 mm, unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Rules, FailingOneRule,
    testing::Values(
        // 4 bars along hx = 20: axis spacing (20 − 2·5)/3 = 3.33 cm, clear 3.33 − 1.25 =
        // 2.08 cm below max(2 cm, φ, 1.2·1.9 = 2.28 cm). As = 8·1.227 = 9.8 cm² lies between
        // As,min 1.6 and As,max 16; φ 12.5 ≤ 20/8 = 25 mm.
        OneRuleCase{"ClearSpacing",
                    kSectionHeader,
                    "20;20;4x2;12.5;200;500;",
                    {"--hx", "20", "--hy", "20", "--bars", "4x2", "--phi", "12.5", "--nd", "200",
                     "--mx", "500"},
                    "espaçamento livre das barras ao longo de hx"},
        // As = 4·0.785 = 3.14 cm² below As,min = max(0.004·900, 0.15·200/43.48) = 3.6 cm².
        OneRuleCase{"MinimumSteel",
                    kSectionHeader,
                    "30;30;2x2;10;200;500;",
                    {"--hx", "30", "--hy", "30", "--phi", "10", "--nd", "200", "--mx", "500"},
                    "abaixo de As,min"},
        // As = 4·4.909 = 19.6 cm² above As,max = 0.04·400 = 16 cm²; φ 25 = 20/8 mm holds.
        OneRuleCase{"MaximumSteel",
                    kSectionHeader,
                    "20;20;2x2;25;200;500;",
                    {"--hx", "20", "--hy", "20", "--phi", "25", "--nd", "200", "--mx", "500"},
                    "acima de As,max"},
        // The demand (0, 0) holds and Nd = 700 is below NRd,max = 0.85·1.786·400 + 3.14·42 =
        // 739 kN, but the minimum envelope M1d,min = 700·(1.5 + 0.03·20) = 1470 kN·cm is out
        // of reach: the concrete must carry at least 700 − 2·68.3 = 563 kN, a block at least
        // 563/(0.85·1.786·20) = 18.6 cm deep, whose moment about the centre is at most
        // 563·(20 − 18.6)/2 = 406 kN·cm; the bars add at most (68.3 + 68.3)·5 = 683 kN·cm:
        // MRd ≤ 1089 < 1470.
        OneRuleCase{
            "MinimumEnvelope",
            kSectionHeader,
            "20;20;2x2;10;700;0;0",
            {"--hx", "20", "--hy", "20", "--phi", "10", "--nd", "700", "--mx", "0", "--my", "0"},
            "envoltória mínima"},
        // The same section as a member, λ = 3.46·100/20 = 17.3 below λ1 = 35 and no end
        // moments: the top and base hold, the member's minimum envelope does not.
        OneRuleCase{"MemberMinimumEnvelope",
                    "hx;hy;phi;Nd;lex;ley;Mx_topo;Mx_base;My_topo;My_base",
                    "20;20;10;700;100;100;0;0;0;0",
                    {"--hx",      "20",    "--hy",     "20",    "--phi",     "10",       "--nd",
                     "700",       "--lex", "100",      "--ley", "100",       "--mx-top", "0",
                     "--mx-base", "0",     "--my-top", "0",     "--my-base", "0"},
                    "situação da envoltória mínima"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
