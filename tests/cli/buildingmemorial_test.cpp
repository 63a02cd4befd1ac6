// talpex24-cli building --pdf: the building's memorial read back with poppler's pdftotext,
// against the schedule and the bar list the same run writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/runcommand.h"

namespace {

using clitest::RunTool;
using clitest::Shell;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HavePdfTools() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Two pilares over two floors, each lance under gravity and wind; fck 30, CA-50. The wind
// on P2's ground lance is strong enough to govern it, and leaves the bars at the base of
// every upper lance in tension, so those laps are tension laps.
const std::string kBuilding =
    "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base;Combinação;fck\n"
    "P1;Térreo;300;40;20;1200;0;0;ELU1 gravidade;30\n"
    "P1;Térreo;300;40;20;950;3000;-3000;ELU2 vento;30\n"
    "P1;Cobertura;290;40;20;600;0;0;ELU1 gravidade;30\n"
    "P1;Cobertura;290;40;20;450;2500;-2500;ELU2 vento;30\n"
    "P2;Térreo;300;30;30;1500;0;0;ELU1 gravidade;30\n"
    "P2;Térreo;300;30;30;1100;9000;-9000;ELU2 vento;30\n"
    "P2;Cobertura;290;30;30;700;0;0;ELU1 gravidade;30\n"
    "P2;Cobertura;290;30;30;500;1500;1500;ELU2 vento;30\n";

const std::string kName = "Edifício Teste";

struct Page {
  std::string title;  // the header's first line, without the program
  std::string text;
};

class BuildingMemorial : public testing::Test {
 protected:
  // Once per suite: the laps' suite, made from this one, runs it again.
  static void SetUpTestSuite() {
    pages_.clear();
    if (!HavePdfTools()) return;
    // Named per process: the shards run this setup at the same time.
    const std::string tag = "bm-" + std::to_string(getpid()) + "-";
    const std::string table = clitest::TempPath(tag + "building.csv");
    std::ofstream(table) << kBuilding;
    const std::string pdf = clitest::TempPath(tag + "building.pdf");
    const std::string schedule = clitest::TempPath(tag + "schedule.csv");
    const std::string bars = clitest::TempPath(tag + "bars.csv");
    run_ = RunTool("", "building --locale pt_BR --table '" + table + "' --name '" + kName +
                           "' --engineer 'Eng. Ana Lima' --pdf '" + pdf + "' --csv '" + schedule +
                           "' --bars-list '" + bars + "'");
    schedule_ = clitest::Records(FileText(schedule));
    bars_ = clitest::Records(FileText(bars));
    std::istringstream text(Shell("pdftotext -layout '" + pdf + "' -"));
    for (std::string page; std::getline(text, page, '\f');) {
      if (page.find_first_not_of(" \n") == std::string::npos) continue;
      std::string title = page.substr(0, page.find('\n'));
      title = title.substr(0, title.find("  "));
      pages_.push_back({title, page});
    }
  }

  void SetUp() override {
    if (!HavePdfTools()) GTEST_SKIP() << "pdftotext is missing: install poppler-utils";
    ASSERT_EQ(run_.code, 0) << run_.err;
    ASSERT_FALSE(pages_.empty());
  }

  // The pages whose header title is `title`, joined.
  static std::string PagesTitled(const std::string& title) {
    std::string text;
    for (const Page& page : pages_) {
      if (page.title == title) text += page.text;
    }
    return text;
  }

  // The index of the first page titled `title`, or the number of pages.
  static std::size_t FirstPage(const std::string& title) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      if (pages_[i].title == title) return i;
    }
    return pages_.size();
  }

  // A cell of the schedule's lance row by its column's name.
  static std::string Cell(const std::vector<std::string>& row, const std::string& name) {
    const auto& header = schedule_.front();
    for (std::size_t i = 0; i < header.size() && i < row.size(); ++i) {
      if (header[i] == name) return row[i];
    }
    return {};
  }

  static clitest::Run run_;
  static std::vector<std::vector<std::string>> schedule_;
  static std::vector<std::vector<std::string>> bars_;
  static std::vector<Page> pages_;
};

clitest::Run BuildingMemorial::run_;
std::vector<std::vector<std::string>> BuildingMemorial::schedule_;
std::vector<std::vector<std::string>> BuildingMemorial::bars_;
std::vector<Page> BuildingMemorial::pages_;

// Whether some line of `text` holds every one of `words`.
bool SomeLineHolds(const std::string& text, const std::vector<std::string>& words) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    bool all = true;
    for (const std::string& word : words) all = all && line.find(word) != std::string::npos;
    if (all) return true;
  }
  return false;
}

TEST_F(BuildingMemorial, EveryPageCarriesTheBuildingAndTheEngineer) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    EXPECT_EQ(pages_[i].title.rfind(kName, 0), 0u) << "página " << i + 1 << ": " << pages_[i].title;
    EXPECT_NE(pages_[i].text.find("Eng. Ana Lima"), std::string::npos) << "página " << i + 1;
    EXPECT_NE(pages_[i].text.find("página " + std::to_string(i + 1) + " de " +
                                  std::to_string(pages_.size())),
              std::string::npos);
  }
}

// The summary's schedule has a row for every lance, with its bars and its verdict, and
// the take-off follows.
TEST_F(BuildingMemorial, TheSummaryListsEveryLance) {
  ASSERT_EQ(schedule_.size(), 5u);
  const std::string summary = PagesTitled(kName + " – Resumo do edifício");
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(FirstPage(kName + " – Resumo do edifício"), 0u);
  for (std::size_t r = 1; r < schedule_.size(); ++r) {
    const auto& row = schedule_[r];
    const std::string lance = Cell(row, "Pilar") + " " + Cell(row, "Pavimento");
    EXPECT_TRUE(SomeLineHolds(summary, {Cell(row, "Pilar"), Cell(row, "Pavimento"),
                                        Cell(row, "layout"), Cell(row, "stirrups")}))
        << lance << "\n"
        << summary;
    EXPECT_TRUE(
        SomeLineHolds(summary, {Cell(row, "Pilar"), Cell(row, "Pavimento"), Cell(row, "Nd (kN)"),
                                Cell(row, "util"), Cell(row, "combination"), Cell(row, "verdict")}))
        << lance << "\n"
        << summary;
  }
  EXPECT_NE(summary.find("Resumo de aço"), std::string::npos);
  EXPECT_NE(summary.find("total com perdas"), std::string::npos);
}

// Each pilar is a chapter: its opening, then each lance bottom up, then its laps and bars;
// P1's chapter wholly before P2's.
TEST_F(BuildingMemorial, EachPilarHasItsChapterWithItsFloorsInOrder) {
  std::size_t last = 0;
  for (const std::string pilar : {"P1", "P2"}) {
    const std::string chapter = kName + " – Pilar " + pilar;
    std::vector<std::size_t> order = {FirstPage(chapter), FirstPage(chapter + " – Térreo"),
                                      FirstPage(chapter + " – Cobertura"),
                                      FirstPage(chapter + " – emendas e barras")};
    for (const std::size_t at : order) {
      EXPECT_LT(at, pages_.size()) << pilar;
      EXPECT_GT(at, last) << pilar;
      last = at;
    }
    EXPECT_TRUE(SomeLineHolds(PagesTitled(chapter), {"Térreo", "ok"})) << pilar;
    EXPECT_TRUE(SomeLineHolds(PagesTitled(chapter), {"Cobertura", "ok"})) << pilar;
  }
}

// Every lance names the combination that governs it, as the schedule does, and shows the
// others in its table; P2's ground lance is governed by the wind.
TEST_F(BuildingMemorial, EachLanceNamesItsGoverningCombination) {
  bool wind = false;
  for (std::size_t r = 1; r < schedule_.size(); ++r) {
    const auto& row = schedule_[r];
    const std::string governing = Cell(row, "combination");
    wind = wind || governing == "ELU2 vento";
    const std::string lance =
        PagesTitled(kName + " – Pilar " + Cell(row, "Pilar") + " – " + Cell(row, "Pavimento"));
    ASSERT_FALSE(lance.empty()) << Cell(row, "Pilar") << " " << Cell(row, "Pavimento");
    // Wrapped by the layout: the sentence is read without its line breaks.
    std::string flat;
    for (const char c : lance) flat += c == '\n' ? ' ' : c;
    EXPECT_NE(flat.find("governa a de maior utilização, " + governing), std::string::npos) << lance;
    for (const char* each : {"ELU1 gravidade", "ELU2 vento"}) {
      EXPECT_TRUE(SomeLineHolds(lance, {each})) << each;
    }
  }
  EXPECT_TRUE(wind) << "the wind should govern a lance, so the naming is tested";
}

// The lap at the base of each upper lance, by the closed forms of 8.2.5 and 9.3 to 9.5 for
// C30 and CA-50 (fyd = 500/1,15 = 434,78 MPa), with the larger φ of the two bars:
//   fct,m = 0,3·30^(2/3) = 2,896 MPa; fctd = 0,7·2,896/1,4 = 1,448 MPa;
//   fbd = 2,25·1·1·1,448 = 3,259 MPa;
//   P1, φ 16 below 12,5: ℓb = (1,6/4)·(434,78/3,259) = 53,37 cm (≥ 25φ = 40);
//     ℓ0t = 2·53,37 = 106,74 → 110 cm;
//   P2, φ 12,5 on 12,5: ℓb = (1,25/4)·(434,78/3,259) = 41,70 cm (≥ 25φ = 31,25);
//     ℓ0t = 2·41,70 = 83,39 → 85 cm.
struct LapCase {
  const char* pilar;
  double phiMm;
  double lbCm;     // by hand, above
  const char* lb;  // as the memorial writes numbers: four significant digits
  const char* l0t;
  const char* length;
};

class BuildingLaps : public BuildingMemorial, public testing::WithParamInterface<LapCase> {};

TEST_P(BuildingLaps, TheLapShowsItsFormulaAndNumbers) {
  const LapCase& lap = GetParam();
  const double fctm = 0.3 * std::cbrt(30.0 * 30.0);
  const double fbd = 2.25 * 0.7 * fctm / 1.4;
  const double lb = lap.phiMm / 10 / 4 * (500 / 1.15) / fbd;
  const double l0t = 2 * lb;
  EXPECT_NEAR(lb, lap.lbCm, 0.005);
  EXPECT_NEAR(std::ceil(l0t / 5) * 5, std::stod(lap.length), 1e-9);
  // The schedule says the same: the upper lance's tension lap of that length.
  const auto& upper = schedule_[std::string(lap.pilar) == "P1" ? 2 : 4];
  ASSERT_EQ(Cell(upper, "Pavimento"), "Cobertura");
  EXPECT_EQ(Cell(upper, "splice"), "tração");
  EXPECT_EQ(Cell(upper, "lap (cm)"), lap.length);

  const std::string laps = PagesTitled(kName + " – Pilar " + lap.pilar + " – emendas e barras");
  ASSERT_FALSE(laps.empty());
  const std::string phi = std::string(lap.phiMm == 16 ? "1,6" : "1,25");
  for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{
           {"fct,m", "0,3·fck^(2/3) = 0,3·30^(2/3)", "2,896 MPa"},
           {"fctd", "0,7·fct,m/γc = 0,7·2,896/1,4", "1,448 MPa"},
           {"fbd", "η1·η2·η3·fctd = 2,25·1·1·1,448", "3,259 MPa"},
           {"ℓb", "(φ/4)·(fyd/fbd) = (" + phi + "/4)·(434,8/3,259) = " + lap.lb,
            std::string(lap.lb) + " cm"},
           {"ℓ0t", std::string("α0t·ℓb,nec = 2·") + lap.lb + " = " + lap.l0t},
           {"ℓ0", "arredondado para cima a 5 cm", std::string(lap.length) + " cm"}}) {
    EXPECT_TRUE(SomeLineHolds(laps, line)) << line.front() << "\n" << laps;
  }
}

INSTANTIATE_TEST_SUITE_P(Anchors, BuildingLaps,
                         testing::Values(LapCase{"P1", 16, 53.37, "53,37", "106,7", "110"},
                                         LapCase{"P2", 12.5, 41.70, "41,7", "83,39", "85"}));

// Every mark of the bar list is in its pilar's chapter with its kind, φ, quantity and
// length, as the bar list file gives them.
TEST_F(BuildingMemorial, TheBarListMarksAreInTheirPilarsChapter) {
  ASSERT_GT(bars_.size(), 2u);
  for (std::size_t r = 1; r < bars_.size(); ++r) {
    const auto& row = bars_[r];
    const std::string chapter = PagesTitled(kName + " – Pilar " + row[0] + " – emendas e barras");
    EXPECT_TRUE(SomeLineHolds(chapter, {row[1] + " ", row[2], row[3], row[4], row[5], row[6]}))
        << row[0] << " " << row[1] << "\n"
        << chapter;
  }
}

// A memorial that cannot be written is a file error, named, with code 2; one that would
// write over the building's own table is refused before anything is written.
TEST(BuildingMemorialFile, UnwritableOrOverTheTableIsAFileError) {
  const std::string table = clitest::TempPath("bm-refused.csv");
  std::ofstream(table) << kBuilding;
  const clitest::Run missing = RunTool(
      "", "building --table '" + table + "' --pdf '" + table + ".d/none/memorial.pdf' --csv -");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("Não foi possível escrever o arquivo"), std::string::npos)
      << missing.err;
  EXPECT_NE(missing.err.find("memorial.pdf"), std::string::npos) << missing.err;

  const clitest::Run over = RunTool("", "building --table '" + table + "' --pdf '" + table + "'");
  EXPECT_EQ(over.code, 2);
  EXPECT_NE(over.err.find("--pdf"), std::string::npos) << over.err;
  EXPECT_EQ(over.out, "");
  EXPECT_EQ(FileText(table), kBuilding);
}

}  // namespace
