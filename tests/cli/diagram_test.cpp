/*
 * Calls the diagram command through clitest::RunIn and checks what it prints or writes. It covers
 * the scan-model N–M table row by row against modRun's own solver, locale number formats, CSV and
 * SVG files, the full and combined models, the Mx–My contour and the byte-order mark of table
 * files. Many tests reuse the section kSection20x45, whose table has 628 lines: a header plus 117
 * + 334 + 176 scan steps. Refused inputs must exit with code 2 before anything is written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/solvesection.h"
#include "cli/diagramcommand.h"
#include "cli/nbrcommands.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::Lines;
using clitest::RunIn;

// Base arguments that most tests extend by appending options; locale C makes '.' the decimal
// point, so row text can be compared literally.
const std::vector<std::string> kSection20x45 = {"--b",   "20", "--d",      "45",
                                                "--as1", "2",  "--locale", "C"};

// Binary mode keeps line ends and a leading byte-order mark exactly as written; a file that cannot
// be opened yields an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Diagram, HasOneRowPerStepOfTheThreeScansRunToTheirEnds) {
  // With no --nd and no output option, the whole curve goes to standard output as a ';' table
  // under one header line.
  const clitest::Run run = RunIn(cli::RunDiagram, kSection20x45);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "x;NRd;MRd;domain");
  // The same section with Nd 0 tells how many steps each scan takes; the table must hold exactly
  // 117 + 334 + 176 = 627 rows after its header.
  const modRun::Solution curve = modRun::TraceScans({10.7f, 434.8f, 20, 45, 5, 0, 2}, {});
  EXPECT_EQ(curve.steps, (std::array<int, 3>{117, 334, 176}));
  EXPECT_EQ(lines.size() - 1, 117u + 334u + 176u);
  // Rows follow the scans in order: the first starts at x = 0 in domain 2, and the last row falls
  // in the 4a-5 scan.
  EXPECT_EQ(lines.at(1), "0;-267.25333;1611.7333;2");
  EXPECT_EQ(clitest::Records(lines.back()).at(0).back(), "4a-5");
}

// The name becomes the test's suffix and its printed parameter; Nd is the design force given to
// SolveSection.
struct StopCase {
  std::string name;
  float Nd;
};

// Lets gtest print the parameter by its name rather than as raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class DiagramAtWorkedExamples : public testing::TestWithParam<StopCase> {};

// The row of the curve at the step where the stopping run ends is that run's answer.
TEST_P(DiagramAtWorkedExamples, ReproducesTheStoppingStep) {
  // Same section as the printed table, with this case's Nd; a run that does not stop has no row to
  // compare.
  const modRun::Solution solved =
      modRun::SolveSection({10.7f, 434.8f, 20, 45, 5, GetParam().Nd, 2});
  ASSERT_EQ(solved.outcome, modRun::Outcome::Solved);
  const clitest::Run run = RunIn(cli::RunDiagram, kSection20x45);
  // The solving step is the step numbered by the steps of all scans so far.
  const std::size_t row =
      static_cast<std::size_t>(solved.steps[0] + solved.steps[1] + solved.steps[2]);
  const std::vector<std::string> cells = clitest::Records(Lines(run.out).at(row)).at(0);
  ASSERT_EQ(cells.size(), 4u);
  // Exact float equality: the printed digits must parse back to the very float the solver holds.
  EXPECT_EQ(std::stof(cells[0]), solved.stepX);
  EXPECT_EQ(std::stof(cells[1]), solved.state.NRd);
  EXPECT_EQ(std::stof(cells[2]), solved.state.MRd);
  EXPECT_EQ(cells[3], modRun::DomainName(solved.domain));
}

// gtest names allow only letters, digits and underscores, hence Nd1165_7 for 1165.7 kN.
INSTANTIATE_TEST_SUITE_P(Section20x45, DiagramAtWorkedExamples,
                         testing::Values(StopCase{"Nd150", 150}, StopCase{"Nd700", 700},
                                         StopCase{"Nd1000", 1000}, StopCase{"Nd1165_7", 1165.7f}),
                         [](const auto& info) { return info.param.name; });

TEST(Diagram, PtBrTableUsesCommas) {
  const clitest::Run run =
      RunIn(cli::RunDiagram, {"--b", "20", "--d", "45", "--as1", "2", "--locale", "pt_BR"});
  // Row 2 is the second step, x = 0,1 cm; pt_BR writes decimal commas and no digit grouping.
  EXPECT_EQ(Lines(run.out).at(2), "0,1;-264,1352;1681,3142;2");
}

TEST(Diagram, CsvAndSvgFiles) {
  const std::string csv = clitest::TempPath("curve.csv");
  const std::string svg = clitest::TempPath("curve.svg");
  std::vector<std::string> args = kSection20x45;
  // Both outputs go to files, so standard output stays empty; --nd 700 adds no rows, so the CSV
  // keeps its 628 lines.
  args.insert(args.end(), {"--nd", "700", "--csv", csv, "--svg", svg});
  const clitest::Run run = RunIn(cli::RunDiagram, args);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(ReadFile(csv)).size(), 628u);

  const std::string text = ReadFile(svg);
  // Walks the SVG as XML: a parse error fails the test, polylines are counted, and the text of
  // each text element is gathered for the label checks.
  QXmlStreamReader xml(QByteArray::fromStdString(text));
  int polylines = 0;
  QStringList texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("polyline")) ++polylines;
    if (xml.isStartElement() && xml.name() == QLatin1String("text")) texts << xml.readElementText();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(polylines, 3);
  const QString all = texts.join('\n');
  // Axis titles, the three domain labels, the design point with its MRd, the material and section
  // data, tick values and the caption's scan step must each appear in some text element.
  for (const char* expected : {"NRd (kN)", "MRd (kN·cm)", "domínio 2", "domínios 3 e 4",
                               "domínios 4a e 5", "Nd = 700 kN; MRd = 9668 kN·cm", "fcd = 10.7 MPa",
                               "b = 20 cm", "12000", "-400", "passos de 0.1 cm em x"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
  }
  // Drawn alike by every renderer: the halo is an element of its own.
  EXPECT_EQ(text.find("paint-order"), std::string::npos);
}

// Every number of the plot follows the locale, the scan's step in the caption included.
TEST(Diagram, PtBrSvgUsesCommasEverywhere) {
  const std::string svg = clitest::TempPath("ptbr.svg");
  const clitest::Run run = RunIn(cli::RunDiagram, {"--b", "20", "--d", "45", "--as1", "2", "--nd",
                                                   "700", "--locale", "pt_BR", "--svg", svg});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string text = ReadFile(svg);
  for (const char* expected : {"passos de 0,1 cm em x", "fcd = 10,7 MPa", "(ρ = 0,80 %)"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // The caption's step must not also appear with a point.
  EXPECT_EQ(text.find("0.1 cm"), std::string::npos);
}

// Nd 1200 gets no solution, yet the command exits 0, reports it on standard error and still draws
// the curve.
TEST(Diagram, DesignPointWithoutSolutionStillDrawsTheCurve) {
  const std::string svg = clitest::TempPath("nosolution.svg");
  std::vector<std::string> args = kSection20x45;
  args.insert(args.end(), {"--nd", "1200", "--svg", svg});
  const clitest::Run run = RunIn(cli::RunDiagram, args);
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.err.find("Sem solução"), std::string::npos);
  EXPECT_NE(ReadFile(svg).find("<polyline"), std::string::npos);
}

// Inputs are checked before anything is written: no file, and no header on standard
// output either.
struct DiagramRefusal {
  std::string name;
  std::vector<std::string> args;
  std::string error;
};

void PrintTo(const DiagramRefusal& c, std::ostream* os) { *os << c.name; }

class DiagramRefusals : public testing::TestWithParam<DiagramRefusal> {};

// Each refusal runs twice: once with --csv, to check the message, code 2 and that no file was
// created, and once to standard output, to check that not even the header is printed.
TEST_P(DiagramRefusals, LeaveNothingBehind) {
  const DiagramRefusal& c = GetParam();
  const std::string csv = clitest::TempPath("failed.csv");
  std::vector<std::string> toFile = c.args;
  toFile.insert(toFile.end(), {"--csv", csv});
  const clitest::Run file = RunIn(cli::RunDiagram, toFile);
  EXPECT_EQ(file.code, 2);
  // The message is the whole of standard error, followed by one newline.
  EXPECT_EQ(file.err, c.error + "\n");
  EXPECT_FALSE(std::filesystem::exists(csv));
  const clitest::Run out = RunIn(cli::RunDiagram, c.args);
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.out, "");
}

// Zero width, a number with a letter in it, "0.8" in pt_BR where '.' reads as a misplaced
// thousands separator, and 3e38 dimensions that overflow 32-bit floats partway through the
// calculation.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DiagramRefusals,
    testing::Values(DiagramRefusal{"WidthZero",
                                   {"--b", "0", "--d", "45", "--as1", "2", "--locale", "C"},
                                   "b = 0 cm: deve ser maior que zero"},
                    DiagramRefusal{"Unreadable",
                                   {"--b", "20", "--d", "4x5", "--as1", "2", "--locale", "C"},
                                   "d = “4x5” não é um número"},
                    DiagramRefusal{"MisplacedGroup",
                                   {"--b", "20", "--d", "45", "--as1", "0.8", "--locale", "pt_BR"},
                                   "As1 = “0.8” tem um separador de milhar fora do lugar"},
                    DiagramRefusal{
                        "OverflowMidway",
                        {"--b", "3e38", "--d", "3e38", "--as1", "2", "--locale", "C"},
                        "O cálculo excede o alcance dos números de 32 bits (divisão por zero ou "
                        "valor grande demais)"}),
    [](const auto& info) { return info.param.name; });

// "-" sends either output to standard output: the CSV gives the same 628 lines, the SVG starts
// with its XML declaration, and both at once are refused with code 2.
TEST(Diagram, DashMeansStandardOutput) {
  std::vector<std::string> args = kSection20x45;
  args.insert(args.end(), {"--csv", "-"});
  const clitest::Run csv = RunIn(cli::RunDiagram, args);
  EXPECT_EQ(Lines(csv.out).size(), 628u);
  args = kSection20x45;
  args.insert(args.end(), {"--svg", "-"});
  const clitest::Run svg = RunIn(cli::RunDiagram, args);
  EXPECT_EQ(svg.out.rfind("<?xml", 0), 0u);
  args.insert(args.end(), {"--csv", "-"});
  EXPECT_EQ(RunIn(cli::RunDiagram, args).code, 2);
}

// The message names the path and the folder that is missing.
TEST(Diagram, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  std::vector<std::string> args = kSection20x45;
  args.insert(args.end(), {"--csv", "/nonexistent/folder/curve.csv"});
  const clitest::Run run = RunIn(cli::RunDiagram, args);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("Não foi possível escrever o arquivo /nonexistent/folder/curve.csv: a "
                         "pasta \"/nonexistent/folder\" não existe"),
            std::string::npos)
      << run.err;
}

}  // namespace

namespace {

// The full model's curve runs from pure tension to uniform compression. By hand, for
// b 20, h 50, As1 2 with the window's materials (fcd 1.07, fyd 43.48 kN/cm²):
// NRd,min = −4·2·43.48 = −347.84 kN; NRd,max = 0.85·1.07·20·50 + 8·21000·0.002 = 1245.5 kN.
TEST(DiagramModels, FullModelRunsFromTensionToCompression) {
  std::vector<std::string> args = kSection20x45;
  args.insert(args.end(), {"--model", "nbr"});
  const clitest::Run run = RunIn(cli::RunDiagram, args);
  ASSERT_EQ(run.code, 0) << run.err;
  const auto rows = clitest::Records(run.out);
  ASSERT_GT(rows.size(), 100u);
  EXPECT_EQ(rows.front(), (std::vector<std::string>{"x", "NRd", "MRd", "domain"}));
  // The first row is pure tension in domain 1 and the last is uniform compression in domain 5,
  // both within 1e-9 of the hand values above.
  EXPECT_NEAR(std::stod(rows[1][1]), -347.84, 1e-9);
  EXPECT_EQ(rows[1][3], "1");
  EXPECT_NEAR(std::stod(rows.back()[1]), 1245.5, 1e-9);
  EXPECT_EQ(rows.back()[3], "5");
  // No neutral axis under uniform strain: an empty cell, never "inf".
  EXPECT_EQ(rows[1][0], "");
  EXPECT_EQ(rows.back()[0], "");
  // Collapses runs of equal domain cells; the result must list each domain once and in order, so
  // the rows never return to an earlier domain.
  std::vector<std::string> domains;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (domains.empty() || domains.back() != rows[i][3]) domains.push_back(rows[i][3]);
  }
  EXPECT_EQ(domains, (std::vector<std::string>{"1", "2", "3", "4", "4a", "5"}));
}

// --model both adds a leading model column: rows 1 to 627 are the scan steps, and the full model
// starts at row 628.
TEST(DiagramModels, BothCurvesInOneTableAndOnePlot) {
  std::vector<std::string> args = kSection20x45;
  args.insert(args.end(), {"--model", "both"});
  const auto rows = clitest::Records(RunIn(cli::RunDiagram, args).out);
  ASSERT_GT(rows.size(), 628u);
  EXPECT_EQ(rows.front().front(), "model");
  EXPECT_EQ(rows[1].front(), "scan");
  EXPECT_EQ(rows[627].front(), "scan");
  EXPECT_EQ(rows[628].front(), "nbr");

  const std::string svg = clitest::TempPath("both.svg");
  // With --nd 700 and --svg, one plot holds both curves, with the full model's label, its domain
  // 4a and the same design point as the scan model.
  args.insert(args.end(), {"--nd", "700", "--svg", svg});
  ASSERT_EQ(RunIn(cli::RunDiagram, args).code, 0);
  const std::string text = ReadFile(svg);
  EXPECT_NE(text.find("modelo completo da NBR 6118"), std::string::npos);
  EXPECT_NE(text.find("domínio 4a"), std::string::npos);
  EXPECT_NE(text.find("Nd = 700 kN; MRd = 9668 kN·cm"), std::string::npos);
}

// An unknown --model value is answered with the three accepted ones; --diagram parabola is refused
// too, with nothing on standard output.
TEST(DiagramModels, UnknownModelAndAStrayDiagramAreRefused) {
  std::vector<std::string> args = kSection20x45;
  args.insert(args.end(), {"--model", "exact"});
  const clitest::Run unknown = RunIn(cli::RunDiagram, args);
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("--model precisa de scan, nbr ou both"), std::string::npos);
  args = kSection20x45;
  args.insert(args.end(), {"--diagram", "parabola"});
  const clitest::Run stray = RunIn(cli::RunDiagram, args);
  EXPECT_EQ(stray.code, 2);
  EXPECT_EQ(stray.out, "");
}

}  // namespace

namespace {

// The Mx–My contour at Nd: 72 directions, 5° apart; the layout is doubly symmetric, so the
// point 180° on is the opposite one, and the direction x (β = 0) is the uniaxial MRd,xx
// that check prints for the same section.
TEST(Contour, SymmetricAndEndsOnTheUniaxialCapacity) {
  // A 40 by 20 section with a 3x2 bar layout under Nd 600; the same options feed the check command
  // below.
  const std::vector<std::string> section = {"--locale", "C",   "--hx",  "40", "--hy", "20",
                                            "--bars",   "3x2", "--phi", "16", "--nd", "600"};
  std::vector<std::string> args = section;
  args.push_back("--contour");
  const clitest::Run run = RunIn(cli::RunDiagram, args);
  ASSERT_EQ(run.code, 0) << run.err;
  const auto records = clitest::Records(run.out);
  // One header plus 72 directions, since 360°/5° = 72.
  ASSERT_EQ(records.size(), 73u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"beta", "MRx", "MRy"}));
  // Rows k and k + 36 are 36·5° = 180° apart, so their moments must be opposite, to within 1e-9 of
  // |MRx| at β = 0.
  for (std::size_t k = 1; k <= 36; ++k) {
    EXPECT_NEAR(std::stod(records[k][1]), -std::stod(records[k + 36][1]),
                1e-9 * std::fabs(std::stod(records[1][1])))
        << k;
    EXPECT_NEAR(std::stod(records[k][2]), -std::stod(records[k + 36][2]),
                1e-9 * std::fabs(std::stod(records[1][1])))
        << k;
  }
  std::vector<std::string> check = section;
  for (const char* extra : {"--mx", "0"}) check.push_back(extra);
  // check with --mx 0 must print MRd_xx with the same text as the contour's MRx at β = 0, so both
  // commands format the value alike.
  const clitest::Run single = RunIn(cli::RunCheck, check);
  const std::string line = "MRd_xx: " + records[1][1];
  EXPECT_NE(single.out.find(line), std::string::npos) << single.out;
  EXPECT_EQ(records[1][2], "0");
}

// A table file with ';' starts with the byte-order mark Excel needs; standard output and
// a comma file stay plain.
struct MarkCase {
  std::string name;
  std::vector<std::string> args;  // without --csv
  // True writes to a temporary file; false passes "-" for standard output.
  bool toFile;
  // Whether the text must begin with the byte-order mark.
  bool marked;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class TableFileMark : public testing::TestWithParam<MarkCase> {};

TEST_P(TableFileMark, OnlyASemicolonFileStartsWithIt) {
  const MarkCase& c = GetParam();
  const std::string path = clitest::TempPath(c.name + ".csv");
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--csv", c.toFile ? path : "-"});
  const clitest::Run run = RunIn(cli::RunDiagram, args);
  ASSERT_EQ(run.code, 0) << run.err;
  // File cases read the file back; standard-output cases inspect what the command printed.
  const std::string text = c.toFile ? ReadFile(path) : run.out;
  EXPECT_EQ(text.starts_with("\xEF\xBB\xBF"), c.marked);
  // The mark comes once, before the header.
  EXPECT_EQ(text.find("\xEF\xBB\xBF", 1), std::string::npos);
}

// Scan-model curve with a design point, in locale C, whose default separator is ';'.
const std::vector<std::string> kCurve = {"--locale", "C",     "--b", "20",   "--d",
                                         "45",       "--as1", "2",   "--nd", "700"};
const std::vector<std::string> kContour = {"--locale", "C",      "--hx",     "40",    "--hy",
                                           "20",       "--bars", "3x2",      "--phi", "16",
                                           "--nd",     "600",    "--contour"};

// Takes the base list by value, so each case gets its own copy with the extra options appended.
std::vector<std::string> Plus(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Only the two semicolon files are marked; the comma file and both standard-output runs stay
// plain.
INSTANTIATE_TEST_SUITE_P(
    Files, TableFileMark,
    testing::Values(MarkCase{"curve_semicolon_file", kCurve, true, true},
                    MarkCase{"curve_comma_file", Plus(kCurve, {"--sep", ","}), true, false},
                    MarkCase{"curve_standard_output", kCurve, false, false},
                    MarkCase{"contour_semicolon_file", kContour, true, true},
                    MarkCase{"contour_standard_output", kContour, false, false}),
    [](const testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

}  // namespace
