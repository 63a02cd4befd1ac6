#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/batchcommand.h"
#include "cli/batchtable.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::Lines;
using clitest::RunIn;

constexpr const char* kNoSolution = "Sem solução para as dimensões e armadura dadas";

// One output row as a map from column name to cell.
struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  std::string cell(std::size_t row, const std::string& column) const {
    const auto at = std::find(header.begin(), header.end(), column);
    if (at == header.end() || row >= rows.size()) return "<missing>";
    const auto index = static_cast<std::size_t>(at - header.begin());
    return index < rows[row].size() ? rows[row][index] : "<short row>";
  }
};

Table RunBatch(const std::string& input, std::vector<std::string> args = {"--locale", "C"}) {
  const clitest::Run run = RunIn(cli::RunBatch, args, input);
  EXPECT_EQ(run.code, 0) << run.err;
  Table table;
  const std::vector<std::string> lines = Lines(run.out);
  if (lines.empty()) return table;
  table.header = cli::SplitFields(lines.front(), ";");
  for (std::size_t i = 1; i < lines.size(); ++i)
    table.rows.push_back(cli::SplitFields(lines[i], ";"));
  return table;
}

double Number(const std::string& text) { return std::stod(text); }

struct WorkedRow {
  std::string name;
  std::string row;  // b;d;As1;Nd
  std::string status;
  std::string domain;
  double x, NRd;
  std::string MRdx;
};

void PrintTo(const WorkedRow& r, std::ostream* os) { *os << r.name; }

const WorkedRow kWorked[] = {
    {"Nd700", "20;45;2;700", "ok", "3-4", 39.19, 700.59, "9668"},
    {"Nd150", "20;45;2;150", "ok", "2", 11.40, 151.97, "10069"},
    {"Nd1000", "20;45;2;1000", "ok", "4a-5", 53.60, 1001.08, "5312"},
    {"Nd1200NoSolution", "20;45;2;1200", kNoSolution, "", 0, 0, ""},
    {"Nd1165_7LastStep", "20;45;2;1165.7", "ok", "4a-5", 62.4997, 1165.74, "1832"},
    {"Nd1165_8NoSolution", "20;45;2;1165.8", kNoSolution, "", 0, 0, ""},
    {"PlainConcreteNd50", "20;45;0;50", "ok", "2", 3.50, 50.93, "1202"},
    {"EqualityNd2551Solved", "26.6;81.8;5.323;2551", "ok", "4a-5", 100.40, 2551, "18504"},
    {"Nd2550_9", "26.6;81.8;5.323;2550.9", "ok", "4a-5", 100.40, 2551, "18504"},
    {"Nd2551_1NextStep", "26.6;81.8;5.323;2551.1", "ok", "4a-5", 100.50, 2553.57, "18409"},
};

class BatchWorkedExamples : public testing::TestWithParam<WorkedRow> {};

TEST_P(BatchWorkedExamples, GiveTheDocumentedStep) {
  const WorkedRow& e = GetParam();
  const Table table = RunBatch("b;d;As1;Nd\n" + e.row + "\n");
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.cell(0, "status"), e.status);
  EXPECT_EQ(table.cell(0, "domain"), e.domain);
  EXPECT_EQ(table.cell(0, "MRdx"), e.MRdx);
  if (e.status != "ok") {
    EXPECT_EQ(table.cell(0, "x"), "");
    return;
  }
  EXPECT_NEAR(Number(table.cell(0, "x")), e.x, 0.06);
  EXPECT_NEAR(Number(table.cell(0, "NRd")), e.NRd, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Section, BatchWorkedExamples, testing::ValuesIn(kWorked),
                         [](const auto& info) { return info.param.name; });

TEST(Batch, EqualityGivesNRdExactlyNdAndTheNextForceTheNextStep) {
  const Table table = RunBatch(
      "b;d;As1;Nd\n26.6;81.8;5.323;2551\n26.6;81.8;5.323;2550.9\n26.6;81.8;5.323;2551.1\n");
  ASSERT_EQ(table.rows.size(), 3u);
  // The raw stored float in shortest form: exactly 2551.
  EXPECT_EQ(table.cell(0, "NRd"), "2551");
  EXPECT_EQ(table.cell(0, "x"), table.cell(1, "x"));
  EXPECT_GT(Number(table.cell(2, "x")), Number(table.cell(0, "x")));
}

TEST(Batch, ABadRowGetsItsStatusAndLaterRowsAreStillComputed) {
  const Table table = RunBatch(
      "b;d;As1;Nd\n"
      "20;45;2;700\n"
      "20;abc;2;700\n"
      "0;45;2;700\n"
      "20;45;2\n"
      "20;45;2;700;9\n"
      "20;45;2;1200\n"
      "20;45;2;-5\n"
      "20;45;2;150\n");
  ASSERT_EQ(table.rows.size(), 8u);
  EXPECT_EQ(table.cell(0, "status"), "ok");
  EXPECT_EQ(table.cell(1, "status"), "d = \"abc\" não é um número");
  EXPECT_EQ(table.cell(2, "status"), "b = 0 cm: deve ser maior que zero");
  EXPECT_EQ(table.cell(3, "status"), "Linha com 3 campos em vez de 4");
  EXPECT_EQ(table.cell(4, "status"), "Linha com 5 campos em vez de 4");
  EXPECT_EQ(table.cell(5, "status"), kNoSolution);
  EXPECT_EQ(table.cell(6, "status"),
            "Nd = -5 kN: só a compressão é calculada, Nd deve ser maior que zero");
  EXPECT_EQ(table.cell(7, "status"), "ok");
  EXPECT_EQ(table.cell(7, "MRdx"), "10069");
  // Every output row has the header's width, bad ones included.
  for (const auto& row : table.rows) EXPECT_EQ(row.size(), table.header.size());
}

TEST(Batch, EchoesTheInputColumnsInTheirOrderWithTheOptionalMaterials) {
  const Table table =
      RunBatch("Nd;dl;As1;d;fyd;b;fcd\n700;5;2;45;434.8;20;10.7\n700;4;2;45;500;20;20\n");
  EXPECT_EQ(table.header, (std::vector<std::string>{"Nd", "dl", "As1", "d", "fyd", "b", "fcd", "ro",
                                                    "MRdx", "x", "NRd", "domain", "status"}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0][0], "700");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(1, "status"), "ok");
  EXPECT_NE(table.cell(1, "MRdx"), "9668");
}

TEST(Batch, PtBrReadsAndWritesCommasLikeCWithPoints) {
  const std::string rows = "20;45;2;700\n20;45;2;150\n20;45;0;50\n26.6;81.8;5.323;2551.1\n";
  std::string commaRows = rows;
  std::replace(commaRows.begin(), commaRows.end(), '.', ',');
  const clitest::Run c = RunIn(cli::RunBatch, {"--locale", "C"}, "b;d;As1;Nd\n" + rows);
  const clitest::Run ptBr = RunIn(cli::RunBatch, {"--locale", "pt_BR"}, "b;d;As1;Nd\n" + commaRows);
  std::string expected = c.out;
  std::replace(expected.begin(), expected.end(), '.', ',');
  EXPECT_EQ(ptBr.out, expected);
  EXPECT_NE(ptBr.out.find("0,80;9668;39,18828;700,5868;3-4;ok"), std::string::npos) << ptBr.out;
}

TEST(Batch, PointLocaleReadsTheCommaAsAGroupSeparator) {
  // "10,7" under a point locale is 107 MPa: a different, stronger section.
  const Table table = RunBatch("b;d;As1;Nd;fcd\n20;45;2;700;10,7\n20;45;2;700;10.7\n");
  EXPECT_EQ(table.cell(1, "MRdx"), "9668");
  EXPECT_NE(table.cell(0, "MRdx"), "9668");
}

TEST(Batch, CrLfByteOrderMarkAndEmptyLines) {
  const Table table =
      RunBatch("\xEF\xBB\xBF\r\n b ;d;As1;Nd\r\n\r\n20;45;2;700\r\n   \r\n20;45;2;150");
  EXPECT_EQ(table.header.front(), " b ");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.cell(0, "status"), "ok");
  EXPECT_EQ(table.cell(0, "Nd"), "700");
  EXPECT_EQ(table.cell(1, "MRdx"), "10069");
}

TEST(Batch, AnOverlyLongLineGetsItsStatusAndTheTableGoesOn) {
  const std::string huge(100000, '7');
  const Table table = RunBatch("b;d;As1;Nd\n20;45;2;" + huge + "\n20;45;2;700\n");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.cell(0, "status"), "Linha com mais de 4096 caracteres");
  EXPECT_EQ(table.cell(0, "b"), "");
  EXPECT_EQ(table.cell(1, "MRdx"), "9668");
}

TEST(Batch, MdGivesUtilForSolvedRowsOnly) {
  const Table table = RunBatch(
      "b;d;As1;Nd;Md\n"
      "20;45;2;700;9668\n"
      "20;45;2;700;4834\n"
      "20;45;2;700;12000\n"
      "20;45;2;1200;100\n"
      "20;45;2;700;abc\n"
      "20;45;2;700;\n");
  ASSERT_EQ(table.rows.size(), 6u);
  EXPECT_EQ(table.header.back(), "util");
  EXPECT_EQ(table.cell(0, "util"), "1.00");
  EXPECT_EQ(table.cell(1, "util"), "0.50");
  EXPECT_EQ(table.cell(2, "util"), "1.24");
  EXPECT_EQ(table.cell(3, "status"), kNoSolution);
  EXPECT_EQ(table.cell(3, "util"), "");
  EXPECT_EQ(table.cell(4, "status"), "Md = \"abc\" não é um número");
  EXPECT_EQ(table.cell(4, "MRdx"), "");
  // A blank moment is no moment: the row is solved, without util.
  EXPECT_EQ(table.cell(5, "status"), "ok");
  EXPECT_EQ(table.cell(5, "util"), "");
}

TEST(Batch, ExactAddsTheRootColumnsAndKeepsTheGridAnswer) {
  const Table plain = RunBatch("b;d;As1;Nd\n20;45;2;700\n20;45;2;1200\n");
  const Table exact =
      RunBatch("b;d;As1;Nd\n20;45;2;700\n20;45;2;1200\n", {"--locale", "C", "--exact"});
  EXPECT_EQ(exact.header.back(), "MRd_exact");
  for (const char* column : {"ro", "MRdx", "x", "NRd", "domain", "status"}) {
    EXPECT_EQ(exact.cell(0, column), plain.cell(0, column)) << column;
  }
  EXPECT_NEAR(Number(exact.cell(0, "x_exact")), 39.163, 0.001);
  EXPECT_NEAR(Number(exact.cell(0, "MRd_exact")), 9674.7, 0.1);
  EXPECT_EQ(exact.cell(1, "x_exact"), "");
}

TEST(Batch, OtherSeparator) {
  const clitest::Run run =
      RunIn(cli::RunBatch, {"--locale", "pt_BR", "--sep", "\t"}, "b\td\tAs1\tNd\n20\t45\t2\t700\n");
  EXPECT_EQ(Lines(run.out).at(1), "20\t45\t2\t700\t0,80\t9668\t39,18828\t700,5868\t3-4\tok");
}

struct HeaderCase {
  std::string name;
  std::string input;
  std::string error;  // a part of the message
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class BatchHeaderErrors : public testing::TestWithParam<HeaderCase> {};

TEST_P(BatchHeaderErrors, StopWithAClearMessage) {
  const HeaderCase& c = GetParam();
  const clitest::Run run = RunIn(cli::RunBatch, {"--locale", "C"}, c.input);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Header, BatchHeaderErrors,
    testing::Values(
        HeaderCase{"UnknownColumn", "b;d;As1;Nd;fck\n", "unknown column \"fck\""},
        HeaderCase{"MissingRequired", "b;d;Nd\n20;45;700\n", "missing required column \"As1\""},
        HeaderCase{"Duplicate", "b;d;As1;Nd;B\n", "column \"b\" appears twice"},
        HeaderCase{"EmptyName", "b;;d;As1;Nd\n", "column 2 of the header has no name"},
        HeaderCase{"NoHeader", "\n\r\n  \n", "no header row"},
        HeaderCase{"WrongSeparator", "b,d,As1,Nd\n", "unknown column \"b,d,As1,Nd\""},
        HeaderCase{"TooLongHeader", std::string(5000, 'b') + "\n", "header row is too long"}),
    [](const auto& info) { return info.param.name; });

TEST(Batch, SeparatorEqualToTheDecimalSeparatorIsRefused) {
  const clitest::Run run =
      RunIn(cli::RunBatch, {"--locale", "pt_BR", "--sep", ","}, "b,d,As1,Nd\n");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("decimal separator"), std::string::npos);
}

TEST(Batch, MissingFileIsAnError) {
  const clitest::Run run = RunIn(cli::RunBatch, {"/nonexistent/table.csv"});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("cannot open"), std::string::npos);
}

}  // namespace
