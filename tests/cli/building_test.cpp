// talpex24-cli building: the schedule of a building's lances, a lance alone giving what
// design gives it, the same building through its table and its project file, and the exit
// codes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/buildingcommand.h"
#include "cli/nbrcommands.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::Records;
using clitest::RunIn;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Two pilares over three floors; P1 with a gravity and a wind combination a floor.
const std::string kTable =
    "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base;Combinação\n"
    "P1;Térreo;350;40;20;1200;0;0;ELU1\n"
    "P1;Térreo;350;40;20;950;3000;-3000;ELU2 vento\n"
    "P1;1º Pav;290;40;20;800;0;0;ELU1\n"
    "P1;1º Pav;290;40;20;600;2500;-2500;ELU2 vento\n"
    "P1;Cobertura;290;40;20;400;0;0;ELU1\n"
    "P1;Cobertura;290;40;20;300;2000;-2000;ELU2 vento\n"
    "P2;Térreo;350;30;30;1500;0;0;ELU1\n"
    "P2;1º Pav;290;30;30;1000;0;0;ELU1\n"
    "P2;Cobertura;290;30;30;500;0;0;ELU1\n";

std::size_t ColumnOf(const std::vector<std::string>& header, const std::string& name) {
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

TEST(Building, ScheduleHasOneRowPerLanceBottomUp) {
  const auto run = RunIn(cli::RunBuilding, {"--table", "-", "--locale", "C"}, kTable);
  EXPECT_EQ(run.code, 0) << run.err;
  const auto records = Records(run.out);
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{
                "Pilar",     "Pavimento",   "hx (cm)",  "hy (cm)",  "L (cm)",        "fck (MPa)",
                "layout",    "n",           "phi (mm)", "As (cm²)", "As_calc (cm²)", "rho (%)",
                "stirrups",  "ties",        "lap (cm)", "splice",   "Nd (kN)",       "util",
                "situation", "combination", "verdict",  "status"}));
  const std::vector<std::string> floors = {"Térreo", "1º Pav", "Cobertura"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(records[i + 1][0], i < 3 ? "P1" : "P2");
    EXPECT_EQ(records[i + 1][1], floors[i % 3]);
    EXPECT_EQ(records[i + 1][20], "ok");
  }
  // The first lance laps on the foundation's starters: no splice of its own here.
  EXPECT_EQ(records[1][15], "");
  EXPECT_NE(records[2][15], "");
}

// A lance of one combination, alone, is what design --table gives the same column as a
// member: the same bars, area, utilisation and situation, the same rounding.
TEST(Building, OneCombinationIsTodaysDesign) {
  const std::string table =
      "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base;My_topo;My_base;caa\n"
      "P1;T;280;40;20;800;3000;-1500;0;0;I\n"
      "P2;T;280;25;25;600;2500;-1200;2000;-1000;I\n"
      "P3;T;300;60;20;1800;15000;-7500;1500;1500;I\n";
  const std::string design =
      "hx;hy;Nd;Mx_topo;Mx_base;My_topo;My_base;lex;ley;caa\n"
      "40;20;800;3000;-1500;0;0;280;280;I\n"
      "25;25;600;2500;-1200;2000;-1000;280;280;I\n"
      "60;20;1800;15000;-7500;1500;1500;300;300;I\n";
  const auto building =
      RunIn(cli::RunBuilding, {"--table", "-", "--locale", "pt_BR", "--continuity", "none"}, table);
  const auto single = RunIn(cli::RunDesign, {"--table", "-", "--locale", "pt_BR"}, design);
  ASSERT_EQ(building.code, 0) << building.err;
  ASSERT_EQ(single.code, 0) << single.err;
  const auto b = Records(building.out);
  const auto d = Records(single.out);
  ASSERT_EQ(b.size(), 4u);
  ASSERT_EQ(d.size(), 4u);
  for (const auto& [ours, theirs] :
       std::vector<std::pair<std::string, std::string>>{{"layout", "layout"},
                                                        {"n", "n"},
                                                        {"phi (mm)", "phi (mm)"},
                                                        {"As (cm²)", "As (cm²)"},
                                                        {"As_calc (cm²)", "As_calc (cm²)"},
                                                        {"rho (%)", "rho (%)"},
                                                        {"util", "util"},
                                                        {"situation", "situation"},
                                                        {"stirrups", "stirrups"},
                                                        {"ties", "ties"}}) {
    const std::size_t i = ColumnOf(b[0], ours);
    const std::size_t j = ColumnOf(d[0], theirs);
    ASSERT_LT(i, b[0].size()) << ours;
    ASSERT_LT(j, d[0].size()) << theirs;
    for (std::size_t r = 1; r < 4; ++r) EXPECT_EQ(b[r][i], d[r][j]) << ours << " row " << r;
  }
}

// The table saved as a project, and the project read back, give the same schedule, byte
// for byte.
TEST(Building, TableAndProjectGiveTheSameBytes) {
  const std::string project = clitest::TempPath("building.json");
  const std::string fromTable = clitest::TempPath("from-table.csv");
  const std::string fromProject = clitest::TempPath("from-project.csv");
  const auto first = RunIn(
      cli::RunBuilding,
      {"--table", "-", "--locale", "pt_BR", "--save-project", project, "--csv", fromTable}, kTable);
  ASSERT_EQ(first.code, 0) << first.err;
  const auto second =
      RunIn(cli::RunBuilding, {"--project", project, "--locale", "pt_BR", "--csv", fromProject});
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_FALSE(FileText(fromTable).empty());
  EXPECT_EQ(FileText(fromTable), FileText(fromProject));
}

// A lance that no bars hold, and a row that cannot be read, keep their rows with the
// reason; the other lances are designed; the exit says some lance does not pass.
TEST(Building, FailedAndRefusedLancesKeepTheirRows) {
  const std::string table =
      "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base\n"
      "P1;Térreo;280;40;20;900;0;0\n"
      "P1;1º;280;20;20;1500;9000;9000\n"
      "P1;2º;280;40;20;abc;0;0\n"
      "P1;3º;280;40;20;300;0;0\n";
  const auto run = RunIn(cli::RunBuilding, {"--table", "-", "--locale", "C"}, table);
  EXPECT_EQ(run.code, 1);
  const auto records = Records(run.out);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1][20], "ok");
  EXPECT_EQ(records[2][20], "falha");
  EXPECT_NE(records[2][21].find("sem solução"), std::string::npos) << records[2][21];
  EXPECT_EQ(records[3][20], "recusado");
  EXPECT_NE(records[3][21].find("abc"), std::string::npos) << records[3][21];
  EXPECT_EQ(records[4][20], "ok");
}

// The splice at the base of a lance: tension where a combination's base plane stretches a
// bar (150 kN with 9000 kN·cm on a 50 × 20, ν = 0,08), compression on a 30 × 30 of 4 φ 25
// under 1700 kN (a plane along x stretching a bar resists at most
// 0,85·1,786·30·0,8·25,25 + 2·4,91·43,5 = 1347 kN, class II's d' = 4,75 cm).
TEST(Building, SpliceFollowsTheBasePlane) {
  const std::string table =
      "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base;Combinação\n"
      "P1;T;280;30;30;1800;100;100;G\n"
      "P1;1;280;30;30;1700;100;100;G\n"
      "P1;2;280;50;20;300;0;0;G\n"
      "P1;2;280;50;20;150;9000;-9000;W\n";
  const auto run = RunIn(cli::RunBuilding, {"--table", "-", "--locale", "C"}, table);
  ASSERT_EQ(run.code, 0) << run.err;
  const auto records = Records(run.out);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1][15], "");
  ASSERT_EQ(records[2][6], "2x2");
  ASSERT_EQ(records[2][8], "25");
  EXPECT_EQ(records[2][15], "compressão");
  EXPECT_EQ(records[3][15], "tração");
}

double Number(const std::string& text) { return std::stod(text); }

// The bar list and the take-off, each to its file, with the schedule's lap on every lance
// but the first; the take-off's total is its lines' sum, and the losses are 10 % of it.
TEST(Building, WritesTheBarListAndTheTakeOff) {
  const std::string bars = clitest::TempPath("bars.csv");
  const std::string takeoff = clitest::TempPath("takeoff.csv");
  const std::string schedule = clitest::TempPath("schedule.csv");
  const auto run = RunIn(cli::RunBuilding,
                         {"--table", "-", "--locale", "C", "--csv", schedule, "--bars-list", bars,
                          "--takeoff", takeoff},
                         kTable);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  const auto list = Records(FileText(bars));
  ASSERT_GT(list.size(), 1u);
  EXPECT_EQ(list[0], (std::vector<std::string>{"Pilar", "marca", "tipo", "aço", "phi (mm)",
                                               "quantidade", "comprimento (cm)", "total (m)",
                                               "massa (kg)", "pavimentos"}));
  const auto summary = Records(FileText(takeoff));
  ASSERT_GE(summary.size(), 8u);
  EXPECT_EQ(summary[0],
            (std::vector<std::string>{"aço", "phi (mm)", "comprimento (m)", "massa (kg)"}));
  const std::size_t n = summary.size();
  EXPECT_EQ(summary[n - 6][0], "total");
  EXPECT_EQ(summary[n - 5][0], "perdas (10 %)");
  EXPECT_EQ(summary[n - 4][0], "total com perdas");
  EXPECT_EQ(summary[n - 3][0], "concreto (m³)");
  EXPECT_EQ(summary[n - 2][0], "formas (m²)");
  EXPECT_EQ(summary[n - 1][0], "taxa (kg/m³)");
  double lines = 0;
  for (std::size_t i = 1; i + 6 < n; ++i) lines += Number(summary[i][3]);
  const double total = Number(summary[n - 6][3]);
  // Each line is rounded up to 0,01 kg, and so is the total.
  EXPECT_NEAR(total, lines, 0.01 * static_cast<double>(n));
  EXPECT_NEAR(Number(summary[n - 4][3]), 1.1 * total, 0.02);
  // Concrete: P1 40 × 20 and P2 30 × 30 over 350 + 290 + 290 cm:
  // (0,08 + 0,09) m² × 9,3 m = 1,581 m³; forms 2·(0,6 + 0,6)·9,3 = 22,32 m².
  EXPECT_EQ(summary[n - 3][3], "1.581");
  EXPECT_EQ(summary[n - 2][3], "22.32");
  const auto rows = Records(FileText(schedule));
  EXPECT_EQ(rows[1][14], "");
  for (std::size_t r = 2; r < rows.size(); ++r) {
    if (rows[r][1] != "Térreo") {
      EXPECT_FALSE(rows[r][14].empty()) << r;
    }
  }
}

// Nk (kN) with γf reads as Nd with γf: characteristic loads, both multiplied by γf, so the
// same schedule; the γf of a gamma_f column does as --gamma-f does.
TEST(Building, NkIsTheCharacteristicNormalForce) {
  const std::string withNd =
      "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base\n"
      "P1;T;280;40;20;500;1000;-1000\n"
      "P1;1;280;40;20;300;800;-800\n";
  std::string withNk = withNd;
  withNk.replace(withNk.find("Nd"), 2, "Nk (kN)");
  const std::vector<std::string> args = {"--table", "-", "--gamma-f", "1,4", "--locale", "pt_BR"};
  const auto nd = RunIn(cli::RunBuilding, args, withNd);
  const auto nk = RunIn(cli::RunBuilding, args, withNk);
  ASSERT_EQ(nd.code, 0) << nd.err;
  EXPECT_EQ(nk.code, 0) << nk.err;
  EXPECT_EQ(nk.out, nd.out);
  // 1,4 · 500 = 700 kN on the first lance.
  const auto records = Records(nk.out);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1][ColumnOf(records[0], "Nd (kN)")], "700");

  std::string inColumn = withNk;
  inColumn.replace(inColumn.find('\n'), 0, ";gamma_f");
  for (const std::string row : {"500;1000;-1000", "300;800;-800"}) {
    inColumn.replace(inColumn.find(row) + row.size(), 0, ";1,4");
  }
  const auto column = RunIn(cli::RunBuilding, {"--table", "-", "--locale", "pt_BR"}, inColumn);
  EXPECT_EQ(column.code, 0) << column.err;
  EXPECT_EQ(column.out, nd.out);

  // A row that leaves its γf blank has no design force: its lance is refused, by name.
  std::string blank = inColumn;
  blank.replace(blank.rfind(";1,4"), 4, ";");
  const auto refused = RunIn(cli::RunBuilding, {"--table", "-", "--locale", "pt_BR"}, blank);
  EXPECT_EQ(refused.code, 1) << refused.err;
  EXPECT_NE(refused.out.find("Nk"), std::string::npos) << refused.out;
}

// A table is read as its file means it, whatever the machine's locale: a ";" table, here
// in Windows-1252 as a Brazilian Excel saves it (and said so), has the decimal comma, and the same
// numbers with the decimal point in a "," table give the same schedule. A cell that may
// carry a thousands mark is refused with its column, never read as a thousand.
TEST(Building, ReadsTheTableAsItsFileMeansIt) {
  const std::string excel =
      "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base\n"
      "P1;T\xE9rreo;300;30;50;1250,5;2500;-1820,5\n"
      "P1;1\xBA;290;30;50;700,5;2000;-1500\n";
  const std::string points =
      "Pilar,Pavimento,L,hx,hy,Nd,Mx_topo,Mx_base\n"
      "P1,Térreo,300,30,50,1250.5,2500,-1820.5\n"
      "P1,1º,290,30,50,700.5,2000,-1500\n";
  const std::vector<std::string> args = {"--table", "-", "--locale", "C"};
  const auto comma = RunIn(cli::RunBuilding, args, excel);
  const auto point = RunIn(cli::RunBuilding, args, points);
  ASSERT_EQ(point.code, 0) << point.err << point.out;
  EXPECT_EQ(comma.code, 0) << comma.err << comma.out;
  EXPECT_EQ(comma.out, point.out);
  // The encoding read is said, as for any table.
  EXPECT_EQ(comma.err,
            "talpex24-cli building: a tabela não está em UTF-8: lida como Windows-1252\n");
  EXPECT_EQ(point.err, "");

  std::string ambiguous = excel;
  ambiguous.replace(ambiguous.find("2000"), 4, "2,000");
  const auto refused = RunIn(cli::RunBuilding, args, ambiguous);
  EXPECT_EQ(refused.code, 1) << refused.err;
  const auto records = Records(refused.out);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_NE(records[2].back().find("Mx_topo"), std::string::npos) << refused.out;
  EXPECT_NE(records[2].back().find("2,000"), std::string::npos) << refused.out;
}

struct UsageRow {
  std::string name;
  std::vector<std::string> args;
  std::string input;
  int code;
};
void PrintTo(const UsageRow& row, std::ostream* os) { *os << row.name; }
class BuildingExit : public testing::TestWithParam<UsageRow> {};

TEST_P(BuildingExit, SaysWhatWentWrong) {
  const auto run = RunIn(cli::RunBuilding, GetParam().args, GetParam().input);
  EXPECT_EQ(run.code, GetParam().code) << run.err;
  if (run.code == 2) {
    EXPECT_FALSE(run.err.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BuildingExit,
    testing::Values(
        UsageRow{"NeitherTableNorProject", {}, "", 2},
        UsageRow{"BothTableAndProject", {"--table", "-", "--project", "x.json"}, kTable, 2},
        UsageRow{"MissingProject", {"--project", "/nonexistent/b.json"}, "", 2},
        UsageRow{"NoPilarColumn", {"--table", "-"}, "Pavimento;L;hx;hy;Nd\nT;280;40;20;500\n", 2},
        UsageRow{"RowWithoutPilar",
                 {"--table", "-"},
                 "Pilar;Pavimento;L;hx;hy;Nd\n;T;280;40;20;500\n",
                 2},
        // A misspelt moment is never designed as zero.
        UsageRow{"MisspeltMoment",
                 {"--table", "-"},
                 "Pilar;Pavimento;L;hx;hy;Nd;Mx_tpo\nP1;T;280;40;20;500;900\n",
                 2},
        UsageRow{"PlainLabelPasses",
                 {"--table", "-"},
                 "Pilar;Pavimento;L;hx;hy;Nd;Obs\nP1;T;280;40;20;500;canto\n",
                 0},
        // Nk is the characteristic force: it needs γf, and stands for Nd, never beside it.
        UsageRow{"NkWithoutGammaF",
                 {"--table", "-"},
                 "Pilar;Pavimento;L;hx;hy;Nk\nP1;T;280;40;20;500\n",
                 2},
        UsageRow{"NkBesideNd",
                 {"--table", "-", "--gamma-f", "1,4", "--locale", "pt_BR"},
                 "Pilar;Pavimento;L;hx;hy;Nd;Nk\nP1;T;280;40;20;700;500\n",
                 2},
        UsageRow{"NkWithGammaF",
                 {"--table", "-", "--gamma-f", "1,4", "--locale", "pt_BR"},
                 "Pilar;Pavimento;L;hx;hy;Nk\nP1;T;280;40;20;500\n",
                 0},
        UsageRow{"BadContinuity", {"--table", "-", "--continuity", "sim"}, kTable, 2},
        UsageRow{"LossesOfAHundred", {"--table", "-", "--losses", "100"}, kTable, 2},
        UsageRow{"TwoOutputsToStandardOutput",
                 {"--table", "-", "--csv", "-", "--takeoff", "-"},
                 kTable,
                 2},
        UsageRow{"MaterialsWithProject", {"--project", "x.json", "--fck", "30"}, "", 2},
        UsageRow{"AllPass", {"--table", "-", "--locale", "C"}, kTable, 0}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

}  // namespace
