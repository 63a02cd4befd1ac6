/*
 * Runs the batch command in-process through clitest::RunIn with arguments and standard input, then
 * reads its output back with clitest::Records into a header and rows that are checked cell by
 * cell. Input columns come in any order and are echoed with ro, MRdx, x, NRd, domain and status
 * appended, plus util or the exact columns when asked for. Each bad row gets its own status text
 * while the other rows still compute. The tests cover decimal notation per locale, separator
 * detection, quoting, byte order marks and Windows-1252 input, overlong lines, repeated-name
 * warnings on stderr, usage refusals with exit code 2, and output that must not change with
 * --jobs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/batchcommand.h"
#include "tables/utf8.h"
#include "tests/cli/runcommand.h"
#include "tests/common/workedexamples.h"

namespace {

using clitest::Lines;
using clitest::RunIn;

// Status text of a row that is well formed but has no solution; such rows leave the computed cells
// empty.
constexpr const char* kNoSolution = "Sem solução para as dimensões e armadura dadas";

// The output table as names and rows, read back as the tool reads tables.
struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  std::string cell(std::size_t row, const std::string& column) const {
    const auto at = std::find(header.begin(), header.end(), column);
    // An unknown column or a row past the end yields "<missing>", and a row shorter than the
    // header yields "<short row>": a failing expectation then shows which case it was instead of
    // indexing out of range.
    if (at == header.end() || row >= rows.size()) return "<missing>";
    const auto index = static_cast<std::size_t>(at - header.begin());
    return index < rows[row].size() ? rows[row][index] : "<short row>";
  }
};

// Defaults are the C locale and ';'. A nonzero exit fails the test with stderr as the message. The
// first record becomes the header and the rest become the rows; empty output gives an empty table.
Table RunBatch(const std::string& input, std::vector<std::string> args = {"--locale", "C"},
               char separator = ';') {
  const clitest::Run run = RunIn(cli::RunBatch, args, input);
  EXPECT_EQ(run.code, 0) << run.err;
  Table table;
  auto records = clitest::Records(run.out, separator);
  if (records.empty()) return table;
  table.header = records.front();
  table.rows.assign(records.begin() + 1, records.end());
  return table;
}

// std::stod reads the point decimals that the C-locale runs here write, and it throws on text that
// is no number.
double Number(const std::string& text) { return std::stod(text); }

class BatchWorkedExamples : public testing::TestWithParam<testdata::WorkedExample> {};

TEST_P(BatchWorkedExamples, GiveTheDocumentedStep) {
  const testdata::WorkedExample& e = GetParam();
  // Only the four required columns are given, so the default materials apply.
  const Table table = RunBatch("b;d;As1;Nd\n" + testdata::RowOf(e) + "\n");
  ASSERT_EQ(table.rows.size(), 1u);
  // An unsolved example must leave x and MRdx blank rather than print zeros.
  if (!e.solved) {
    EXPECT_EQ(table.cell(0, "status"), kNoSolution);
    EXPECT_EQ(table.cell(0, "x"), "");
    EXPECT_EQ(table.cell(0, "MRdx"), "");
    return;
  }
  EXPECT_EQ(table.cell(0, "status"), "ok");
  EXPECT_EQ(table.cell(0, "domain"), modRun::DomainName(e.domain));
  // MRdx is compared as text, exactly as the example writes it; x and NRd are parsed and allowed a
  // tolerance of 0.06.
  EXPECT_EQ(table.cell(0, "MRdx"), e.MRdx);
  EXPECT_NEAR(Number(table.cell(0, "x")), e.x, 0.06);
  EXPECT_NEAR(Number(table.cell(0, "NRd")), e.NRd, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Window, BatchWorkedExamples, testing::ValuesIn(testdata::kWorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Batch, EqualityGivesNRdExactlyNdAndTheNextForceTheNextStep) {
  // One section with Nd of 2551, 2550.9 and 2551.1; the first lands exactly on a step's NRd.
  const Table table = RunBatch(
      "b;d;As1;Nd\n26.6;81.8;5.323;2551\n26.6;81.8;5.323;2550.9\n26.6;81.8;5.323;2551.1\n");
  ASSERT_EQ(table.rows.size(), 3u);
  // The raw stored float in shortest form: exactly 2551.
  EXPECT_EQ(table.cell(0, "NRd"), "2551");
  // 2550.9 is met by the same step as 2551, while 2551.1 needs one more step and therefore a
  // deeper x.
  EXPECT_EQ(table.cell(0, "x"), table.cell(1, "x"));
  EXPECT_GT(Number(table.cell(2, "x")), Number(table.cell(0, "x")));
}

TEST(Batch, ABadRowGetsItsStatusAndLaterRowsAreStillComputed) {
  // Rows in order: good, d not a number, b of zero, three fields, five fields, Nd above capacity,
  // negative Nd, and good with Nd = 150.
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
  EXPECT_EQ(table.cell(1, "status"), "d = “abc” não é um número");
  EXPECT_EQ(table.cell(2, "status"), "b = 0 cm: deve ser maior que zero");
  EXPECT_EQ(table.cell(3, "status"), "Linha com 3 campos em vez de 4");
  EXPECT_EQ(table.cell(4, "status"), "Linha com 5 campos em vez de 4");
  EXPECT_EQ(table.cell(5, "status"), kNoSolution);
  EXPECT_EQ(table.cell(6, "status"),
            "Nd = -5 kN: só a compressão é calculada, Nd deve ser maior que zero");
  EXPECT_EQ(table.cell(7, "status"), "ok");
  // Nd = 150 in the same section gives 10069, the figure other tests reuse for that row.
  EXPECT_EQ(table.cell(7, "MRdx"), "10069");
  // Every output row has the header's width, bad ones included.
  for (const auto& row : table.rows) EXPECT_EQ(row.size(), table.header.size());
}

// Numbers typed in the other notation are refused, named, never silently misread.
struct MisreadCase {
  std::string name;
  std::string locale;
  std::string row;  // b;d;As1;Nd;fcd
  std::string status;
};

void PrintTo(const MisreadCase& c, std::ostream* os) { *os << c.name; }

class BatchMisreads : public testing::TestWithParam<MisreadCase> {};

TEST_P(BatchMisreads, AreNamedInTheStatus) {
  const MisreadCase& c = GetParam();
  // The optional fcd column is present, so a misread material is caught just like a required
  // input; a refused row gets no MRdx.
  const Table table = RunBatch("b;d;As1;Nd;fcd\n" + c.row + "\n", {"--locale", c.locale});
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.cell(0, "status"), c.status);
  EXPECT_EQ(table.cell(0, "MRdx"), "");
}

// In the C locale a comma is a grouping mark, so "0,8", "1,25" and "10,7" are each named as one
// out of place, and under pt_BR the point plays that part. The inputs are floats, so 1e39, which
// is past the largest float of about 3.4e38, is reported as too large.
INSTANTIATE_TEST_SUITE_P(
    BothLocales, BatchMisreads,
    testing::Values(MisreadCase{"PointLocaleCommaAs1", "C", "20;45;0,8;700;10.7",
                                "As1 = “0,8” tem um separador de milhar fora do lugar"},
                    MisreadCase{"PointLocaleCommaHundredths", "C", "20;45;1,25;700;10.7",
                                "As1 = “1,25” tem um separador de milhar fora do lugar"},
                    MisreadCase{"PointLocaleCommaFcd", "C", "20;45;2;700;10,7",
                                "fcd = “10,7” tem um separador de milhar fora do lugar"},
                    MisreadCase{"CommaLocalePointAs1", "pt_BR", "20;45;0.8;700;10,7",
                                "As1 = “0.8” tem um separador de milhar fora do lugar"},
                    MisreadCase{"CommaLocaleDottedNd", "pt_BR", "20;45;2;1.2.3;10,7",
                                "Nd = “1.2.3” tem um separador de milhar fora do lugar"},
                    MisreadCase{"CommaLocaleTooLarge", "pt_BR", "20;45;2;1e39;10,7",
                                "Nd = “1e39” é grande demais"}),
    [](const auto& info) { return info.param.name; });

TEST(Batch, EchoesTheInputColumnsInTheirOrderWithTheOptionalMaterials) {
  // Columns come in an unusual order with the optional dl, fyd and fcd; the output echoes them in
  // that order before appending the computed ones.
  const Table table =
      RunBatch("Nd;dl;As1;d;fyd;b;fcd\n700;5;2;45;434.8;20;10.7\n700;4;2;45;500;20;20\n");
  EXPECT_EQ(table.header, (std::vector<std::string>{"Nd", "dl", "As1", "d", "fyd", "b", "fcd", "ro",
                                                    "MRdx", "x", "NRd", "domain", "status"}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0][0], "700");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(1, "status"), "ok");
  // The second row's dl 4, fyd 500 and fcd 20 make a different section, so its moment must move
  // off 9668.
  EXPECT_NE(table.cell(1, "MRdx"), "9668");
}

TEST(Batch, PtBrReadsAndWritesCommasLikeCWithPoints) {
  // Turning every point into a comma gives the same rows in pt_BR notation. The pt_BR output must
  // then be the C output with the same swap, digit for digit.
  const std::string rows = "20;45;2;700\n20;45;2;150\n20;45;0;50\n26.6;81.8;5.323;2551.1\n";
  std::string commaRows = rows;
  std::replace(commaRows.begin(), commaRows.end(), '.', ',');
  const clitest::Run c = RunIn(cli::RunBatch, {"--locale", "C"}, "b;d;As1;Nd\n" + rows);
  const clitest::Run ptBr = RunIn(cli::RunBatch, {"--locale", "pt_BR"}, "b;d;As1;Nd\n" + commaRows);
  std::string expected = c.out;
  std::replace(expected.begin(), expected.end(), '.', ',');
  EXPECT_EQ(ptBr.out, expected);
  // Pins the whole computed tail of the Nd = 700 row: ro, MRdx, x, NRd, domain and status.
  EXPECT_NE(ptBr.out.find("0,80;9668;39,18828;700,5868;3-4;ok"), std::string::npos) << ptBr.out;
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

TEST(Batch, AnOverlyLongLineKeepsItsIdGetsItsStatusAndTheTableGoesOn) {
  // A 100000-digit Nd pushes the line past the 4096-character limit. The cells before it are still
  // echoed, and the Nd cell comes out empty.
  const std::string huge(100000, '7');
  const Table table = RunBatch("pilar;b;d;As1;Nd\nP1;20;45;2;" + huge + "\nP2;20;45;2;700\n");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.cell(0, "status"), "Linha com mais de 4096 caracteres");
  EXPECT_EQ(table.cell(0, "pilar"), "P1");
  EXPECT_EQ(table.cell(0, "b"), "20");
  EXPECT_EQ(table.cell(0, "Nd"), "");
  EXPECT_EQ(table.cell(1, "MRdx"), "9668");
}

// A quote left open at the start of a row used to take the rows after it along.
TEST(Batch, AStrayQuoteKeepsTheRowsAfterIt) {
  // Columns are id, b, d, As1, Nd and Md, then ro, MRdx at index 7, x, NRd, domain, status at
  // index 11 and util; record 0 is the header.
  const clitest::Run run = RunIn(cli::RunBatch, {"--locale", "C"},
                                 "id;b;d;As1;Nd;Md\n"
                                 "A;20;45;2;700;9000\n"
                                 "\"B;20;45;2;700;9000\n"
                                 "C;20;45;2;700;9000\n"
                                 "D;20;45;2;700;9000\n");
  EXPECT_EQ(run.code, 0);
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 5u);
  // The open quote stays in the id cell as typed, and the row's other cells are still split.
  EXPECT_EQ(records[2].front(), "\"B");
  EXPECT_EQ(records[2][1], "20");
  EXPECT_EQ(records[2][11], "Linha com aspas sem fechamento");
  // Rows A, C and D are computed as if B were well formed.
  for (const std::size_t row : {1u, 3u, 4u}) {
    EXPECT_EQ(records[row][7], "9668") << row;
    EXPECT_EQ(records[row][11], "ok") << row;
  }
}

// Stray quotes at the start, in the middle and at the end of a table: as many rows out
// as went in, each named, the broken ones saying why.
TEST(Batch, StrayQuotesAnywhereLeaveAsManyRowsAsCameIn) {
  // A quote opening the first cell, a middle cell or the last cell marks only its own row as
  // unclosed. P5's quote closes no cell, so it ends up inside the Nd text, which then is no
  // number.
  const std::vector<std::string> rows = {"\"P1;20;45;2;700", "P2;20;45;2;700",   "P3;20;\"45;2;700",
                                         "P4;20;45;2;700",   "P5;20;45;2;700\"", "P6;20;45;2;700",
                                         "P7;20;45;\"2;700"};
  std::string input = "pilar;b;d;As1;Nd\n";
  for (const std::string& row : rows) input += row + "\n";
  // The results must hold whether rows are computed one at a time or two at once.
  for (const char* jobs : {"1", "2"}) {
    const Table table = RunBatch(input, {"--locale", "C", "--jobs", jobs});
    ASSERT_EQ(table.rows.size(), rows.size()) << jobs;
    const std::vector<std::string> ids = {"\"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    const std::vector<std::string> statuses = {
        "Linha com aspas sem fechamento", "ok", "Linha com aspas sem fechamento", "ok",
        "Nd = “700\"” não é um número",   "ok", "Linha com aspas sem fechamento"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(table.cell(i, "pilar"), ids[i]) << i;
      EXPECT_EQ(table.cell(i, "status"), statuses[i]) << i;
    }
  }
}

TEST(Batch, MdGivesUtilForSolvedRowsOnly) {
  // Md is set against MRdx 9668: equal, half, above, on an unsolved row, not a number, blank, and
  // negative.
  const Table table = RunBatch(
      "b;d;As1;Nd;Md\n"
      "20;45;2;700;9668\n"
      "20;45;2;700;4834\n"
      "20;45;2;700;12000\n"
      "20;45;2;1200;100\n"
      "20;45;2;700;abc\n"
      "20;45;2;700;\n"
      "20;45;2;700;-9000\n");
  ASSERT_EQ(table.rows.size(), 7u);
  EXPECT_EQ(table.header.back(), "util");
  EXPECT_EQ(table.cell(0, "util"), "1.00");
  EXPECT_EQ(table.cell(1, "util"), "0.50");
  // 12000 / 9668 = 1.241, written with two decimals.
  EXPECT_EQ(table.cell(2, "util"), "1.24");
  EXPECT_EQ(table.cell(3, "status"), kNoSolution);
  EXPECT_EQ(table.cell(3, "util"), "");
  EXPECT_EQ(table.cell(4, "status"), "Md = “abc” não é um número");
  EXPECT_EQ(table.cell(4, "MRdx"), "");
  // A blank moment is no moment: the row is solved, without util.
  EXPECT_EQ(table.cell(5, "status"), "ok");
  EXPECT_EQ(table.cell(5, "util"), "");
  // A moment of either sign uses the section alike: 9000 / 9668 = 0.93.
  EXPECT_EQ(table.cell(6, "util"), "0.93");
}

TEST(Batch, ExactAddsTheRootColumnsAndKeepsTheGridAnswer) {
  // The same input is run with and without --exact, so the grid columns can be compared between
  // the two runs.
  const Table plain = RunBatch("b;d;As1;Nd\n20;45;2;700\n20;45;2;1200\n");
  const Table exact =
      RunBatch("b;d;As1;Nd\n20;45;2;700\n20;45;2;1200\n", {"--locale", "C", "--exact"});
  EXPECT_EQ(exact.header.back(), "MRd_exact");
  for (const char* column : {"ro", "MRdx", "x", "NRd", "domain", "status"}) {
    EXPECT_EQ(exact.cell(0, column), plain.cell(0, column)) << column;
  }
  // The exact root x 39.163 lies just below the grid step 39.188 and gives a slightly larger
  // moment, 9674.7 against 9668.
  EXPECT_NEAR(Number(exact.cell(0, "x_exact")), 39.163, 0.001);
  EXPECT_NEAR(Number(exact.cell(0, "MRd_exact")), 9674.7, 0.1);
  // The unsolved 1200 row gets no exact root.
  EXPECT_EQ(exact.cell(1, "x_exact"), "");
}

// Tables as spreadsheets write them.
TEST(Batch, UnknownColumnsPassThroughUnchanged) {
  // pilar and obs are not inputs: they stay where they were, and the computed columns follow the
  // last column.
  const Table table = RunBatch("pilar;b;d;As1;Nd;obs\nP1;20;45;2;700;térreo\nP2;20;45;2;150;\n");
  EXPECT_EQ(table.header, (std::vector<std::string>{"pilar", "b", "d", "As1", "Nd", "obs", "ro",
                                                    "MRdx", "x", "NRd", "domain", "status"}));
  EXPECT_EQ(table.cell(0, "pilar"), "P1");
  EXPECT_EQ(table.cell(0, "obs"), "térreo");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(1, "pilar"), "P2");
  EXPECT_EQ(table.cell(1, "MRdx"), "10069");
}

struct HeaderNamesCase {
  std::string name;
  std::string header;
};

void PrintTo(const HeaderNamesCase& c, std::ostream* os) { *os << c.name; }

class BatchHeaderNames : public testing::TestWithParam<HeaderNamesCase> {};

TEST_P(BatchHeaderNames, AreReadWithTheirUnits) {
  const HeaderNamesCase& c = GetParam();
  // Six values for b, d, As1, Nd, d' and Md go under the header spelling being tested; util 9000 /
  // 9668 = 0.93 shows that Md was found.
  const Table table = RunBatch(c.header + "\n20;45;2;700;5;9000\n");
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.cell(0, "status"), "ok");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(0, "util"), "0.93");
}

// The spellings cover unit suffixes in parentheses, cm² or cm2, a blank before the unit, d' or dl,
// any letter case, and quoted names.
INSTANTIATE_TEST_SUITE_P(
    Headers, BatchHeaderNames,
    testing::Values(HeaderNamesCase{"WindowLabels", "b(cm);d(cm);As1(cm²);Nd(kN);d'(cm);Md(kN.cm)"},
                    HeaderNamesCase{"BlankBeforeUnit",
                                    "b (cm);d (cm);As1 (cm2);Nd (kN);dl (cm);Md (kN·cm)"},
                    HeaderNamesCase{"OtherCase", "B;D;as1;ND;DL;md"},
                    HeaderNamesCase{"Quoted", "\"b (cm)\";\"d\";\"As1\";\"Nd\";\"dl\";\"Md\""}),
    [](const auto& info) { return info.param.name; });

TEST(Batch, QuotedCellsAreReadAsSpreadsheetsMeanThem) {
  // A quoted cell may hold the separator, and a doubled quote inside quotes stands for one quote.
  const Table table = RunBatch(
      "pilar;b;d;As1;Nd\n"
      "\"P1; canto\";\"20\";45;\"2\";700\n"
      "\"diz \"\"P2\"\"\";20;45;2;150\n",
      {"--locale", "C"});
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.cell(0, "pilar"), "P1; canto");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(1, "pilar"), "diz \"P2\"");
  EXPECT_EQ(table.cell(1, "MRdx"), "10069");
  // The cell holding the separator goes out quoted again.
  const clitest::Run run =
      RunIn(cli::RunBatch, {"--locale", "C"}, "pilar;b;d;As1;Nd\n\"P1; canto\";20;45;2;700\n");
  // rfind(..., 0) == 0 checks that the second line starts with the re-quoted id followed by the
  // echoed inputs.
  EXPECT_EQ(Lines(run.out).at(1).rfind("\"P1; canto\";20;45;2;700;", 0), 0u) << run.out;
}

TEST(Batch, QuotedCommaNumberUnderPtBr) {
  const Table table =
      RunBatch("b;d;As1;Nd\n\"20,0\";\"45\";\"2,0\";\"700\"\n", {"--locale", "pt_BR"});
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
}

TEST(Batch, TrailingSeparatorsOnHeaderAndRowsAreIgnored) {
  // The trailing separator adds no empty column to the header or to the rows, and a row without it
  // still matches.
  const Table table = RunBatch("b;d;As1;Nd;\n20;45;2;700;\n20;45;2;150\n");
  EXPECT_EQ(table.header, (std::vector<std::string>{"b", "d", "As1", "Nd", "ro", "MRdx", "x", "NRd",
                                                    "domain", "status"}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.cell(0, "status"), "ok");
  EXPECT_EQ(table.cell(1, "status"), "ok");
}

TEST(Batch, BlankOptionalCellsTakeTheWindowsValues) {
  // Row 1 leaves fcd, fyd and dl empty. Row 2 gives a space, 10.7e1 in exponent form, and an empty
  // cell.
  const Table table = RunBatch("b;d;As1;Nd;fcd;fyd;dl\n20;45;2;700;;;\n20;45;2;700; ;10.7e1;\n");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(1, "status"), "ok");
  EXPECT_NE(table.cell(1, "MRdx"), "9668");  // fyd 107 MPa is another steel
}

// "CSV (separado por vírgulas)" from a Brazilian Excel is Windows-1252: é is the byte E9.
const std::string kLatinTable =
    "pilar;b;d;As1;Nd;observa\xE7\xE3o\n"
    "P1;20;45;2;700;\n"
    "P2 (t\xE9rreo);20;45;2;150;funda\xE7\xE3o\n";

TEST(Batch, AWindows1252TableIsReadAsSuchAndSaysSoOnce) {
  // The output is UTF-8 although the input was not, and the note on stderr is written once for the
  // whole table.
  const clitest::Run run = RunIn(cli::RunBatch, {"--locale", "C"}, kLatinTable);
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(tables::IsUtf8(run.out));
  EXPECT_EQ(run.err, "talpex24-cli batch: a tabela não está em UTF-8: lida como Windows-1252\n");
  const auto records = clitest::Records(run.out);
  ASSERT_EQ(records.size(), 3u);
  // The Windows-1252 bytes come out as their UTF-8 letters, both in the header and in the rows.
  EXPECT_EQ(records[0][5], "observação");
  EXPECT_EQ(records[2][0], "P2 (térreo)");
  EXPECT_EQ(records[2][5], "fundação");
  EXPECT_EQ(records[2][7], "10069");
  EXPECT_EQ(records[2][11], "ok");
}

TEST(Batch, AWindows1252TableThroughAPipeToo) {
  const std::string path = clitest::TempPath("latin.csv");
  std::ofstream(path, std::ios::binary) << kLatinTable;
  // A "-" argument with a shell redirect and a pipe from cat both feed stdin to the real tool,
  // outside the in-process runner.
  const clitest::Run run = clitest::RunTool("", "batch --locale C - < '" + path + "'");
  const clitest::Run piped = clitest::RunTool("cat '" + path + "' |", "batch --locale C");
  for (const clitest::Run& r : {run, piped}) {
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("P2 (térreo);20;45;2;150;fundação;0.80;10069;"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.err, "talpex24-cli batch: a tabela não está em UTF-8: lida como Windows-1252\n");
  }
}

struct SeparatorFileCase {
  std::string name;
  std::string locale;
  std::string input;
  char separator;
};

void PrintTo(const SeparatorFileCase& c, std::ostream* os) { *os << c.name; }

class BatchFoundSeparators : public testing::TestWithParam<SeparatorFileCase> {};

TEST_P(BatchFoundSeparators, ReadAndWriteTheTableWithIt) {
  const SeparatorFileCase& c = GetParam();
  // The separator passed here is only used to split the output; the tool must find it from the
  // header on its own.
  const Table table = RunBatch(c.input, {"--locale", c.locale}, c.separator);
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.cell(0, "pilar"), "P1");
  EXPECT_EQ(table.cell(0, "MRdx"), "9668");
  EXPECT_EQ(table.cell(1, "MRdx"), "10069");
}

// The cases cover commas, quoted comma decimals under pt_BR where the comma also separates
// columns, and tabs. In another case a comma inside the obs header and cells must not win over
// ';'. Lines made of separators only (";;;;" and ",,,,") are skipped, which leaves two rows. The
// last case uses bare CR line ends.
INSTANTIATE_TEST_SUITE_P(
    Files, BatchFoundSeparators,
    testing::Values(
        SeparatorFileCase{"Comma", "C", "pilar,b,d,As1,Nd\nP1,20,45,2,700\nP2,20,45,2,150\n", ','},
        SeparatorFileCase{"CommaWithQuotedDecimals", "pt_BR",
                          "pilar,b,d,As1,Nd\nP1,\"20,0\",45,\"2,0\",700\nP2,20,45,2,150\n", ','},
        SeparatorFileCase{"Tab", "C",
                          "pilar\tb\td\tAs1\tNd\nP1\t20\t45\t2\t700\nP2\t20\t45\t2\t150\n", '\t'},
        SeparatorFileCase{"SemicolonWithACommaRemark", "C",
                          "pilar;b;d;As1;Nd;obs, notas\nP1;20;45;2;700;a, b\nP2;20;45;2;150;\n",
                          ';'},
        SeparatorFileCase{"AfterEmptyRows", "C",
                          ";;;;\n\npilar,b,d,As1,Nd\nP1,20,45,2,700\n,,,,\nP2,20,45,2,150\n", ','},
        SeparatorFileCase{"OldMacLineEnds", "C", "pilar;b;d;As1;Nd\rP1;20;45;2;700\rP2;20;45;2;150",
                          ';'}),
    [](const auto& info) { return info.param.name; });

TEST(Batch, RepeatedIdsAreWarnedOfRowByRow) {
  const clitest::Run run = RunIn(cli::RunBatch, {"--locale", "C"},
                                 "pilar;b;d;As1;Nd\n"
                                 "P1;20;45;2;700\n"
                                 "P2;20;45;2;700\n"
                                 "P1 ;20;45;2;150\n"
                                 "\n"
                                 "P1;20;45;2;700\n"
                                 ";20;45;2;700\n"
                                 ";20;45;2;700\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err,
            "talpex24-cli batch: aviso: a linha 4 repete o nome “P1” (coluna pilar) da linha 2\n"
            "talpex24-cli batch: aviso: a linha 6 repete o nome “P1” (coluna pilar) da linha 2\n");
  // Header plus six rows: the blank line yields no record.
  EXPECT_EQ(clitest::Records(run.out).size(), 7u);
}

// A building's table names P1 on every storey: only the same name on the same storey
// is a repeat.
TEST(Batch, ANameRepeatsOnlyOnItsOwnStorey) {
  // With a Pavimento column a name is scoped to its storey, so the second P1, on another storey,
  // is no repeat.
  const clitest::Run run = RunIn(cli::RunBatch, {"--locale", "C"},
                                 "Pavimento;pilar;b;d;As1;Nd\n"
                                 "Térreo;P1;20;45;2;700\n"
                                 "1º;P1;20;45;2;700\n"
                                 "Térreo;P1;20;45;2;150\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err,
            "talpex24-cli batch: aviso: a linha 4 repete o nome “P1” no pavimento “Térreo” "
            "(coluna pilar) da linha 2\n");
}

TEST(Batch, IdNamesTheColumnThatNamesTheRows) {
  // obs is the first column that is no input, so it names the rows unless --id picks another
  // column.
  const std::string input =
      "obs;codigo;b;d;As1;Nd\n"
      "a;P1;20;45;2;700\n"
      "a;P2;20;45;2;700\n";
  // Without --id the first column that is no input, obs, names the rows.
  EXPECT_EQ(RunIn(cli::RunBatch, {"--locale", "C"}, input).err,
            "talpex24-cli batch: aviso: a linha 3 repete o nome “a” (coluna obs) da linha 2\n");
  // --id CODIGO matches codigo regardless of letter case; P1 and P2 differ, so no warning is
  // written.
  const clitest::Run run = RunIn(cli::RunBatch, {"--locale", "C", "--id", "CODIGO"}, input);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
}

TEST(Batch, BomPutsAByteOrderMarkFirst) {
  const clitest::Run run =
      RunIn(cli::RunBatch, {"--locale", "C", "--bom"}, "b;d;As1;Nd\n20;45;2;700\n");
  EXPECT_EQ(run.code, 0);
  // The output starts with the byte order mark, directly followed by the header, and after it
  // matches the plain output byte for byte.
  EXPECT_EQ(run.out.rfind("\xEF\xBB\xBF"
                          "b;d;As1;Nd;ro;",
                          0),
            0u)
      << run.out;
  const clitest::Run plain = RunIn(cli::RunBatch, {"--locale", "C"}, "b;d;As1;Nd\n20;45;2;700\n");
  EXPECT_EQ(run.out, "\xEF\xBB\xBF" + plain.out);
}

// Md in kN·m is Md in kN·cm times 100: 90 kN·m against MRdx 9668 kN·cm gives 0.93,
// 96.68 kN·m gives 1.00.
TEST(Batch, AMomentInKNmIsConvertedOnce) {
  // The unit in the header marks Md as kN·m. The cell is echoed as typed, and only util applies
  // the factor of 100.
  const Table table = RunBatch(
      "b;d;As1;Nd;Md (kN·m)\n20;45;2;700;90\n20;45;2;700;96.68\n"
      "20;45;2;700;abc\n");
  EXPECT_EQ(table.header[4], "Md (kN·m)");
  EXPECT_EQ(table.cell(0, "Md (kN·m)"), "90");
  EXPECT_EQ(table.cell(0, "util"), "0.93");
  EXPECT_EQ(table.cell(1, "util"), "1.00");
  EXPECT_EQ(table.cell(2, "status"), "Md = “abc” não é um número");
}

TEST(Batch, AnUnclosedQuoteIsNamed) {
  // The quote opens the last cell, and the line ends before it closes.
  const Table table = RunBatch("b;d;As1;Nd\n20;45;2;\"700\n");
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.cell(0, "status"), "Linha com aspas sem fechamento");
}

struct SeparatorCase {
  std::string name;
  std::string typed;
  char separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class BatchSeparators : public testing::TestWithParam<SeparatorCase> {};

TEST_P(BatchSeparators, SplitTheColumns) {
  const SeparatorCase& c = GetParam();
  const std::string sep(1, c.separator);
  // pt_BR output writes decimal commas, so the expected line is built with ';' and then swapped
  // for the separator under test.
  const clitest::Run run = RunIn(
      cli::RunBatch, {"--locale", "pt_BR", "--sep", c.typed},
      "b" + sep + "d" + sep + "As1" + sep + "Nd\n20" + sep + "45" + sep + "2" + sep + "700\n");
  ASSERT_EQ(run.code, 0) << run.err;
  std::string expected = "20;45;2;700;0,80;9668;39,18828;700,5868;3-4;ok";
  std::replace(expected.begin(), expected.end(), ';', c.separator);
  EXPECT_EQ(Lines(run.out).at(1), expected);
}

// A literal tab, the word tab and the two-character escape \t all mean a tab.
INSTANTIATE_TEST_SUITE_P(Separators, BatchSeparators,
                         testing::Values(SeparatorCase{"TabCharacter", "\t", '\t'},
                                         SeparatorCase{"TabWord", "tab", '\t'},
                                         SeparatorCase{"TabEscape", "\\t", '\t'},
                                         SeparatorCase{"Pipe", "|", '|'}),
                         [](const auto& info) { return info.param.name; });

struct UsageCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;
  std::string error;  // a part of the message
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class BatchRefusals : public testing::TestWithParam<UsageCase> {};

TEST_P(BatchRefusals, StopWithAClearMessage) {
  const UsageCase& c = GetParam();
  const clitest::Run run = RunIn(cli::RunBatch, c.args, c.input);
  // Refusals exit with 2, write nothing to stdout, and name the problem followed by the help hint.
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Use 'talpex24-cli batch --help'"), std::string::npos) << run.err;
}

const std::vector<std::string> kC = {"--locale", "C"};

// A --sep given on the command line is kept even when the header uses another separator. The
// header, --id, --sep, --jobs and file arguments are each refused with nothing on stdout, and the
// cases with empty input fail on their arguments alone.
INSTANTIATE_TEST_SUITE_P(
    Usage, BatchRefusals,
    testing::Values(
        UsageCase{"MissingRequired", kC, "b;d;Nd\n20;45;700\n",
                  "falta a coluna obrigatória \"As1\""},
        UsageCase{"Duplicate", kC, "b;d;As1;Nd;B\n", "a coluna \"b\" aparece duas vezes"},
        UsageCase{"WrongUnit", kC, "b(mm);d;As1;Nd\n",
                  "a coluna \"b(mm)\" está em mm, mas b é lido em cm"},
        UsageCase{"NoHeader", kC, "\n\r\n  \n", "a tabela não tem linha de cabeçalho"},
        UsageCase{"GivenSeparatorIsKept",
                  {"--locale", "C", "--sep", ";"},
                  "b,d,As1,Nd\n",
                  "falta a coluna obrigatória \"b\""},
        UsageCase{"SeparatorLeftOpen", kC, "b;d,As1\n",
                  "a linha de cabeçalho tem \";\" e \",\" e não diz qual separa as colunas: "
                  "informe o separador com --sep"},
        UsageCase{"IdNotInTheHeader",
                  {"--locale", "C", "--id", "nome"},
                  "pilar;b;d;As1;Nd\n",
                  "a coluna \"nome\" de --id não está no cabeçalho"},
        UsageCase{"TooLongHeader", kC, std::string(5000, 'b') + "\n",
                  "a linha de cabeçalho é longa demais"},
        UsageCase{"SeparatorIsTheDecimal",
                  {"--locale", "pt_BR", "--sep", ","},
                  "b,d,As1,Nd\n",
                  "é o separador decimal desta localidade"},
        UsageCase{"SeparatorOfTwoCharacters",
                  {"--sep", ";;"},
                  "",
                  "o separador deve ser um único caractere (ou tab), não \";;\""},
        UsageCase{"SeparatorADigit", {"--sep", "5"}, "", "o separador \"5\" não serve"},
        UsageCase{"JobsZero", {"--jobs", "0"}, "", "--jobs precisa de um número inteiro"},
        UsageCase{"JobsNotANumber", {"--jobs", "two"}, "", "--jobs precisa de um número inteiro"},
        UsageCase{"MissingFile",
                  {"/nonexistent/table.csv"},
                  "",
                  "o arquivo \"/nonexistent/table.csv\" não existe"},
        UsageCase{"Folder", {"/tmp"}, "", "\"/tmp\" é uma pasta, não um arquivo"}),
    [](const auto& info) { return info.param.name; });

TEST(Batch, UnreadableFileIsNamed) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const std::string path = clitest::TempPath("unreadable.csv");
  std::ofstream(path) << "b;d;As1;Nd\n";
  // With no permissions at all the file exists but cannot be opened, which the tool must tell
  // apart from a missing file.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  const clitest::Run run = RunIn(cli::RunBatch, {path});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("sem permissão de leitura"), std::string::npos) << run.err;
}

// Many rows of every kind, good and refused, with repeated names: the output, the
// warnings and the exit code must not depend on how many rows are computed at once,
// whatever ends the lines, whether the last one ends at all and whatever the encoding.
struct JobsCase {
  std::string name;
  // Ending written after each line: "\n", "\r\n" or "\r".
  std::string lineEnd;
  // False leaves the last data row without its line end.
  bool lastLineEnded = true;
  bool windows1252 = false;  // the names carry an accent in Windows-1252
  // The first row whose name may carry one: the note on the encoding goes out with it.
  int accentsFrom = 0;
};

void PrintTo(const JobsCase& c, std::ostream* os) { *os << c.name; }

class Jobs : public testing::TestWithParam<JobsCase> {};

TEST_P(Jobs, GiveTheSameBytesInInputOrder) {
  const JobsCase& c = GetParam();
  const std::string accent = c.windows1252 ? "\xE9" : "\xC3\xA9";  // é
  // Ten row kinds cycle: good with Md, unsolved, a bad d, the 2551 equality, no steel with a blank
  // Md, a smaller section, too few fields, too many fields, an unclosed quote, and a
  // 5000-character line.
  const std::vector<std::string> kinds = {
      "20;45;2;700;9000",   "20;45;2;1200;10",     "20;x;2;700;1", "26.6;81.8;5.323;2551;15000",
      "20;45;0;50;",        "12;30;1;400;3000",    "20;45;2",      "20;45;2;700;9000;1;2",
      "\"20;45;2;700;9000", std::string(5000, '9')};
  constexpr int kRows = 3000;
  std::string input = "pilar;b;d;As1;Nd;Md" + c.lineEnd;
  for (int i = 0; i < kRows; ++i) {
    // Names repeat every 1000 rows; some are quoted around the separator, some accented.
    std::string name = "P" + std::to_string(i % 1000);
    // Every seventh name is quoted with the separator inside, and every eleventh from accentsFrom
    // on gets the accent.
    if (i % 7 == 0) name = "\"" + name + ";canto\"";
    if (i % 11 == 0 && i >= c.accentsFrom) name += accent;
    input += name + ";" + kinds[i % kinds.size()];
    if (i + 1 < kRows || c.lastLineEnded) input += c.lineEnd;
    // After every 97th row comes a line of a space, the separator and a space; it holds no cell
    // and must produce no row.
    if (i % 97 == 0) input += " ; " + c.lineEnd;
  }
  const clitest::Run one = RunIn(cli::RunBatch, {"--locale", "C", "--jobs", "1"}, input);
  ASSERT_EQ(one.code, 0) << one.err;
  const auto records = clitest::Records(one.out);
  // Header plus 3000 rows, so the filler lines added nothing.
  ASSERT_EQ(records.size(), kRows + 1u);
  // The last row, i = 2999, is plain P999: 2999 is not a multiple of 7 or of 11, and its kind,
  // 2999 % 10 = 9, is the overlong line.
  EXPECT_EQ(records.back().front(), "P999");
  const auto status = std::find(records[0].begin(), records[0].end(), "status");
  ASSERT_NE(status, records[0].end());
  EXPECT_EQ(records.back()[static_cast<std::size_t>(status - records[0].begin())],
            "Linha com mais de 4096 caracteres");
  EXPECT_NE(one.err.find("repete o nome"), std::string::npos) << one.err;
  if (c.windows1252) {
    EXPECT_NE(one.err.find("não está em UTF-8"), std::string::npos) << one.err;
  }
  // Two and four jobs must reproduce the one-job run exactly, in stdout, stderr and exit code.
  for (const char* jobs : {"2", "4"}) {
    const clitest::Run many = RunIn(cli::RunBatch, {"--locale", "C", "--jobs", jobs}, input);
    EXPECT_EQ(many.code, one.code) << jobs;
    EXPECT_EQ(many.out, one.out) << jobs;
    EXPECT_EQ(many.err, one.err) << jobs;
  }
}

// With accentsFrom 2600, the first accented name is on row 2607, the first multiple of 11 at or
// after 2600, so the encoding shows up only late in the table.
INSTANTIATE_TEST_SUITE_P(
    Batch, Jobs,
    testing::Values(JobsCase{"Lf", "\n"}, JobsCase{"CrLfLastLineOpen", "\r\n", false},
                    JobsCase{"CrWindows1252", "\r", true, true},
                    JobsCase{"LfLastLineOpenWindows1252", "\n", false, true},
                    JobsCase{"Windows1252FromRow2600", "\n", true, true, 2600}),
    [](const testing::TestParamInfo<JobsCase>& info) { return info.param.name; });

}  // namespace
