// talpex24-cli check and design with --pdf: the memorial an engineer files, read back with
// poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/nbrcommands.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::RunTool;
using clitest::Shell;

std::string PdfText(const std::string& path) { return Shell("pdftotext -layout '" + path + "' -"); }

class Memorial : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") !=
        0) {
      GTEST_SKIP() << "pdftotext and pdfinfo are missing: install the Debian package poppler-utils";
    }
  }
};

const std::string kDesign =
    "design --locale pt_BR --b 20 --d 45 --nd 700 --md 9000 --fck 25 --title 'Pilar P1 – térreo' "
    "--author 'Eng. Fulana'";

// The pages of a PDF as pdftotext lays them out, split at its form feeds.
std::vector<std::string> PdfPageTexts(const std::string& path) {
  std::vector<std::string> pages;
  std::istringstream text(PdfText(path));
  for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
    pages.pop_back();
  }
  return pages;
}

// A building's table as an office types it: the storey, the column, its section, its
// force and the moments at both ends in both directions (kN·cm), distinct so each can be
// found in the listing.
const std::string kBuildingTable =
    "Pavimento;Pilar;hx;hy;Nd;lex;ley;Mx_topo;Mx_base;My_topo;My_base\n"
    "Térreo;P1;50;20;1000;280;280;2101;-1703;1307;911\n"
    "Térreo;P2;60;25;1500;280;280;3211;2423;-1531;1129\n"
    "1º;P1;50;20;700;280;280;1811;-1409;1013;-817\n";

// --title and --author stand in the header of every page of a table's memorial, and the
// listing gives each row's storey, Nd and the moments at both ends in both directions.
TEST_F(Memorial, ATableGivesTitleOnEveryPageAndTheRowsStoreyAndMoments) {
  const std::string table = clitest::TempPath("edificio.csv");
  std::ofstream(table) << kBuildingTable;
  const std::string pdf = clitest::TempPath("edificio.pdf");
  const clitest::Run run =
      RunTool("", "design --locale pt_BR --table '" + table + "' --pdf '" + pdf +
                      "' --title 'Edifício Aurora' --author 'Eng. Fulana'");
  ASSERT_NE(run.code, 2) << run.err;
  const std::vector<std::string> pages = PdfPageTexts(pdf);
  ASSERT_GT(pages.size(), 4u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(pages[i].find("Edifício Aurora"), std::string::npos) << "página " << i + 1;
    EXPECT_NE(pages[i].find("Eng. Fulana"), std::string::npos) << "página " << i + 1;
  }
  const std::string& listing = pages.front();
  for (const char* expected :
       {"pav.",  "Nd",   "Mx,topo", "Mx,base", "My,topo", "My,base", "Térreo", "1º",
        "1000",  "2101", "-1703",   "1307",    "911",     "1500",    "3211",   "2423",
        "-1531", "1129", "1811",    "-1409",   "1013",    "-817"}) {
    EXPECT_NE(listing.find(expected), std::string::npos) << expected << "\n" << listing;
  }
  // A section's own pages name the document, the row and its storey.
  EXPECT_NE(PdfText(pdf).find("Edifício Aurora – Pilar P1 – Térreo"), std::string::npos);
  EXPECT_NE(PdfText(pdf).find("Edifício Aurora – Pilar P1 – 1º"), std::string::npos);
}

// A utilisation reads the same in the tool's table and in the memorial: the table's
// rounding (up to 0,001) is the memorial's, in the listing and in the section's part.
TEST_F(Memorial, AUtilisationReadsTheSameInTheTableAndTheMemorial) {
  const std::string table = clitest::TempPath("util.csv");
  std::ofstream(table) << "pilar;b;d;As1;Nd;Md;fck\nP1;20;45;2;700;9000;25\n"
                          "P2;20;45;2;800;9100;25\nP3;25;55;2,5;1100;14300;30\n"
                          "P4;20;45;1,6;650;8700;25\nP5;30;45;2;900;10300;25\n";
  const std::string pdf = clitest::TempPath("util.pdf");
  const clitest::Run run =
      RunTool("", "check --locale pt_BR --table '" + table + "' --pdf '" + pdf + "'");
  ASSERT_NE(run.code, 2) << run.err;
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 6u);
  const auto& header = records.front();
  const auto util = std::find(header.begin(), header.end(), "util");
  ASSERT_NE(util, header.end());
  const std::vector<std::string> pages = PdfPageTexts(pdf);
  ASSERT_FALSE(pages.empty());
  std::string sections;
  for (std::size_t i = 1; i < pages.size(); ++i) sections += pages[i];
  for (std::size_t row = 1; row < records.size(); ++row) {
    const std::string& shown = records[row][static_cast<std::size_t>(util - header.begin())];
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(pages.front().find(shown), std::string::npos) << shown << "\n" << pages.front();
    EXPECT_NE(sections.find("= " + shown + "."), std::string::npos) << shown;
  }
}

TEST_F(Memorial, ADesignOnA4WithItsNumbersRulesAndVerdict) {
  const std::string pdf = clitest::TempPath("memorial.pdf");
  const clitest::Run run = RunTool("", kDesign + " --pdf '" + pdf + "'");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(Shell("pdfinfo '" + pdf + "'").find("595 x 842 pts (A4)"), std::string::npos);
  const std::string text = PdfText(pdf);
  // The README's worked example: 4 φ 12,5 mm, MRd 13612 kN·cm, util 9000/13612,2 =
  // 0,66117, rounded up to 0,662 as the tool's table rounds a utilisation.
  for (const char* expected :
       {"Pilar P1 – térreo", "Eng. Fulana", "talpex24", "hy = 20 cm", "hx = 50 cm", "4 φ 12,5 mm",
        "13612", "0,662", "17.2.2", "11.3.3.4.3", "17.3.5.3", "atendida", "atende a todas as",
        "Curva de interação N–M"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // The same inputs give the same memorial.
  const std::string again = clitest::TempPath("again.pdf");
  ASSERT_EQ(RunTool("", kDesign + " --pdf '" + again + "'").code, 0);
  EXPECT_EQ(PdfText(again), text);
}

// The number after "As,calc = " in each place the memorial writes it.
std::vector<std::string> CalculatedAreas(const std::string& text) {
  std::vector<std::string> areas;
  const std::string mark = "As,calc = ";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    const std::size_t start = at + mark.size();
    areas.push_back(text.substr(start, text.find(' ', start) - start));
  }
  return areas;
}

double CommaNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stod(text);
}

// As,calc stands beside As,ef wherever the designed bars are named, read as the tool's
// As_calc column reads it: 0,01 cm², rounded up. C25 and CA-50: fcd = 2,5/1,4 =
// 1,786 kN/cm², fyd = 50/1,15 = 43,48 kN/cm².
TEST_F(Memorial, ADesignShowsTheCalculatedAreaBesideTheEffectiveOne) {
  // 30 × 30 under 500 kN: the concrete alone carries it at the least eccentricity (a block
  // 500/(0,85·1,786·30) = 10,98 cm deep resists 500·(15 − 5,49) = 4755 kN·cm against
  // M1d,min = 500·(1,5 + 0,03·30) = 1200), so the least area governs:
  // As,min = max(0,15·500/43,48; 0,004·900) = max(1,725; 3,6) = 3,60 cm².
  const std::string light = clitest::TempPath("ascalc-light.pdf");
  const clitest::Run run = RunTool(
      "", "design --locale pt_BR --hx 30 --hy 30 --nd 500 --mx 0 --fck 25 --pdf '" + light + "'");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string text = PdfText(light);
  EXPECT_NE(text.find("As,ef = "), std::string::npos);
  // In the bars adopted and in the conclusion.
  EXPECT_EQ(CalculatedAreas(text), (std::vector<std::string>{"3,60", "3,60"})) << text;

  // 20 × 50 under 2000 kN: no bar gives more than fyd and the concrete no more than
  // 0,85·fcd·Ac = 0,85·1,786·1000 = 1517,9 kN, so As,calc ≥ (2000 − 1517,9)/43,48 =
  // 11,09 cm², above As,min = max(0,15·2000/43,48; 4) = 6,90 cm²; the bars give at least it.
  const std::string heavy = clitest::TempPath("ascalc-heavy.pdf");
  const std::string column = "--hx 50 --hy 20 --nd 2000 --mx 0 --fck 25";
  ASSERT_EQ(RunTool("", "design --locale pt_BR " + column + " --pdf '" + heavy + "'").code, 0);
  const std::vector<std::string> areas = CalculatedAreas(PdfText(heavy));
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0], areas[1]);
  EXPECT_GE(CommaNumber(areas[0]), 11.09);
  const clitest::Run table = clitest::RunIn(cli::RunDesign, {"--locale", "pt_BR", "--table", "-"},
                                            "hx;hy;Nd;Mx;fck\n50;20;2000;0;25\n");
  ASSERT_EQ(table.code, 0) << table.err;
  const auto records = clitest::Records(table.out);
  ASSERT_EQ(records.size(), 2u);
  const auto& header = records.front();
  const auto calc = std::find(header.begin(), header.end(), "As_calc (cm²)");
  const auto effective = std::find(header.begin(), header.end(), "As (cm²)");
  ASSERT_NE(calc, header.end());
  ASSERT_NE(effective, header.end());
  EXPECT_EQ(records[1][static_cast<std::size_t>(calc - header.begin())], areas[0]);
  EXPECT_LE(CommaNumber(areas[0]),
            CommaNumber(records[1][static_cast<std::size_t>(effective - header.begin())]));
}

// A long title and author wrap in the page header: every word is read back, and the
// date and the program stand apart from them.
TEST_F(Memorial, LongTitleAndAuthorWrapClearOfTheDate) {
  const std::string title =
      "Edifício Residencial Jardim das Acácias – bloco B – pilares do pavimento térreo ao "
      "terceiro pavimento, revisão 4 do projeto estrutural";
  const std::string author =
      "Eng.ª Maria Aparecida dos Santos Figueiredo de Albuquerque, CREA-SP 5061234567, "
      "responsável técnica pelo projeto estrutural e pela memória de cálculo";
  const std::string pdf = clitest::TempPath("cabecalho.pdf");
  const clitest::Run run =
      RunTool("", "design --locale pt_BR --b 20 --d 45 --nd 700 --md 9000 --fck 25 --title '" +
                      title + "' --author '" + author + "' --pdf '" + pdf + "'");
  ASSERT_EQ(run.code, 0) << run.err;
  // Without -layout, each text line comes out whole and in reading order.
  const std::string text = Shell("pdftotext -f 1 -l 1 '" + pdf + "' -");
  std::istringstream words(title + " " + author);
  for (std::string word; words >> word;) {
    EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
  }
  std::istringstream lines(text);
  int dates = 0;
  for (std::string line; std::getline(lines, line);) {
    const bool date = line.size() == 10 && line[2] == '/' && line[5] == '/';
    dates += date ? 1 : 0;
    if (line.find("talpex24") != std::string::npos) {
      EXPECT_EQ(line.rfind("talpex24", 0), 0u) << line;
    }
  }
  EXPECT_EQ(dates, 1) << text;
}

TEST_F(Memorial, AFailingCheckSaysSoInItsVerdict) {
  const std::string pdf = clitest::TempPath("falha.pdf");
  const clitest::Run run =
      RunTool("", "check --locale C --b 20 --d 45 --as1 2 --nd 700 --md 40000 --pdf '" + pdf + "'");
  EXPECT_EQ(run.code, 1);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("não atendida"), std::string::npos);
  EXPECT_NE(text.find("NÃO atende"), std::string::npos) << text;
}

TEST_F(Memorial, ATableInOnePdfWithAListingFirst) {
  const std::string table = clitest::TempPath("pilares.csv");
  std::ofstream(table) << "pilar;b;d;Nd;Md;fck\nP1;20;45;700;9000;25\nP2;20;45;1500;20000;30\n"
                          "P3;12;40;300;1000;25\nP4;30;55;2500;60000;\n";
  const std::string pdf = clitest::TempPath("tabela.pdf");
  const clitest::Run run = RunTool(
      "", "design --locale pt_BR --steel CA-50 --table '" + table + "' --pdf '" + pdf + "'");
  // P3 is refused and P4 fails: exit 1, with the memorial written.
  ASSERT_EQ(run.code, 1) << run.err;
  const std::string first = Shell("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
  for (const char* row : {"pilar P1", "pilar P2", "pilar P3", "pilar P4"}) {
    EXPECT_NE(first.find(row), std::string::npos) << row << "\n" << first;
  }
  const std::string pages = Shell("pdfinfo '" + pdf + "' | grep '^Pages:'");
  EXPECT_GT(std::stoi(pages.substr(pages.find(':') + 1)), 4);
}

// Every row of the table is in the listing and its counts, those without a calculation
// with their reason; the exit status says that not every row passes.
TEST_F(Memorial, ATableListsEveryRowWithItsReason) {
  const std::string table = clitest::TempPath("todas.csv");
  std::ofstream(table) << "pilar;b;d;Nd;Md;fck\nP1;20;45;700;9000;25\nP2;20;45;abc;9000;25\n"
                          "P3;12;40;300;1000;25\n\"P4;20;45;700;9000;25\n";
  const std::string pdf = clitest::TempPath("todas.pdf");
  const clitest::Run run = RunTool(
      "", "design --locale pt_BR --steel CA-50 --table '" + table + "' --pdf '" + pdf + "'");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(clitest::Records(run.out).size(), 5u);
  const std::string first = Shell("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
  for (const char* expected :
       {"4 seções", "Atendem: 1; não atendem: 0; recusadas: 1; não lidas: 2.", "pilar P1",
        "pilar P2", "não lida", "pilar P3", "recusada", "2. pilar P2: Nd = “abc” não é um número",
        "3. pilar P3: a menor dimensão da seção, 12 cm, é menor que 14 cm",
        "4. pilar \"P4: Linha com aspas sem fechamento"}) {
    EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
  }
}

// A table saved by a Brazilian Excel (Windows-1252) gets its listing and keeps --title,
// one row or several.
TEST_F(Memorial, AWindows1252TableKeepsItsListingAndTitle) {
  for (const std::string rows : {"P2 (t\xE9rreo);20;45;2;700;9000;25\n",
                                 "P1;20;45;2;700;9000;25\nP2 (t\xE9rreo);20;45;2;700;9000;25\n"}) {
    const std::string table = clitest::TempPath("latin1.csv");
    std::ofstream(table, std::ios::binary) << "pilar;b;d;As1;Nd;Md;fck\n" + rows;
    const std::string pdf = clitest::TempPath("latin1.pdf");
    const clitest::Run run = RunTool("", "check --locale pt_BR --table '" + table + "' --pdf '" +
                                             pdf + "' --title 'Edifício Aurora'");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("lida como Windows-1252"), std::string::npos) << run.err;
    const std::string first = Shell("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    for (const char* expected :
         {"Edifício Aurora", "Memorial de cálculo – lista das seções", "pilar P2 (térreo)"}) {
      EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    }
  }
}

// An output named as the table, by any name, is refused before anything is written.
TEST(SameFile, AnOutputOverTheTableIsRefusedAndTheTableStays) {
  const std::string table = clitest::TempPath("intacta.csv");
  const std::string content = "pilar;b;d;Nd;Md\nP1;20;45;700;9000\n";
  std::ofstream(table) << content;
  const std::string link = clitest::TempPath("intacta-link.pdf");
  std::filesystem::create_symlink(table, link);
  for (const std::string& command :
       {"design --locale C --table '" + table + "' --pdf '" + table + "'",
        "design --locale C --table '" + table + "' --pdf '" + link + "'",
        "check --locale C --as1 2 --table - --pdf '" + table + "' < '" + table + "'"}) {
    const clitest::Run run = RunTool("", command);
    EXPECT_EQ(run.code, 2) << command;
    EXPECT_EQ(run.out, "") << command;
    EXPECT_NE(run.err.find("é o próprio arquivo da tabela"), std::string::npos) << run.err;
    std::ifstream in(table);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, content) << command;
  }
}

TEST(PdfName, WithoutPdfIsWarnedOfAndStillWritten) {
  const std::string path = clitest::TempPath("memorial.txt");
  const clitest::Run run = RunTool("", kDesign + " --pdf '" + path + "'");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err,
            "aviso: o memorial vai para \"" + path + "\", um nome que não termina em .pdf\n");
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Memorial, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft) {
  const std::string folder = clitest::TempPath("no-such-folder");
  const clitest::Run run = RunTool("", kDesign + " --pdf '" + folder + "/m.pdf'");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("Não foi possível escrever o arquivo " + folder + "/m.pdf: a pasta"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder));
  // A folder in the file's place stays as it was.
  const std::string taken = clitest::TempPath("taken.pdf");
  std::filesystem::create_directory(taken);
  EXPECT_EQ(RunTool("", kDesign + " --pdf '" + taken + "'").code, 2);
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  std::filesystem::remove(taken);
}

// A column file read by the tool: the member's memorial has its second-order chapters with
// the numbers substituted and its situations. The anchor: λy = 280·√12/20 = 48,5 > 35,
// 1/r = 0,005/(20·(0,56 + 0,5)) = 0,0002358, M2d,y = 1000·280²/10·0,0002358 = 1849 and
// My,tot = 1000·(1,5 + 0,03·20) + 1849 = 3949 kN·cm.
TEST_F(Memorial, AColumnFileGivesTheMembersMemorial) {
  const std::string column = clitest::TempPath("p7.json");
  std::ofstream(column) << R"({"format": "talpex24-pilar", "version": 1, "name": "P7",
      "hx": 50, "hy": 20, "nd": 1000, "lex": 280, "ley": 280})";
  const std::string pdf = clitest::TempPath("p7.pdf");
  const clitest::Run run = RunTool("", "design --locale pt_BR --column '" + column +
                                           "' --title 'Edifício A' --pdf '" + pdf + "'");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string text = PdfText(pdf);
  for (const char* expected :
       {"Edifício A – P7", "Efeitos de segunda ordem – direção x",
        "Efeitos de segunda ordem – direção y", "1000·280²/10·0,0002358 = 1849 kN·cm",
        "2100 + 1849 = 3949", "envoltória mínima", "intermediária",
        "todas as verificações da NBR 6118:2014"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
