// check --column and design --column: a column file gives the same answer as its keys
// typed as options, and a file that cannot be used stops the command with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/nbrcommands.h"
#include "tables/columntexts.h"
#include "tests/cli/runcommand.h"

namespace {

using clitest::RunIn;

std::string FileWith(const std::string& name, const std::string& text) {
  const std::string path = clitest::TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

const std::string kHead = R"({"format": "talpex24-pilar", "version": 1, )";

struct SameAnswerCase {
  std::string name;
  bool check;
  std::string keys;                // the file's keys after format and version
  std::vector<std::string> typed;  // the same column as options
};

void PrintTo(const SameAnswerCase& c, std::ostream* os) { *os << c.name; }

class ColumnFile : public testing::TestWithParam<SameAnswerCase> {};

TEST_P(ColumnFile, AnswersAsTheSameKeysTyped) {
  const SameAnswerCase& c = GetParam();
  const std::string path = FileWith(c.name + ".json", kHead + c.keys + "}");
  const auto command = c.check ? cli::RunCheck : cli::RunDesign;
  const clitest::Run fromFile = RunIn(command, {"--locale", "C", "--column", path});
  std::vector<std::string> typed = {"--locale", "C"};
  typed.insert(typed.end(), c.typed.begin(), c.typed.end());
  const clitest::Run fromOptions = RunIn(command, typed);
  ASSERT_LE(fromOptions.code, 1) << fromOptions.err;
  EXPECT_EQ(fromFile.code, fromOptions.code) << fromFile.err;
  EXPECT_EQ(fromFile.out, fromOptions.out);
  EXPECT_EQ(fromFile.err, fromOptions.err);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnFile,
    testing::Values(
        // The member's worked anchor: 50 × 20, le 280 both ways, Nd 1000, designed.
        SameAnswerCase{
            "intermediate_member_designed",
            false,
            R"("hx": 50, "hy": 20, "nd": 1000, "lex": 280, "ley": 280)",
            {"--hx", "50", "--hy", "20", "--nd", "1000", "--lex", "280", "--ley", "280"}},
        SameAnswerCase{
            "corner_member_checked",
            true,
            R"("hx": 40, "hy": 25, "caa": "II", "nd": 900, "lex": 300, "ley": 300,
                          "mx-top": 2000, "mx-base": -1000, "my-top": 1500, "my-base": 1500,
                          "bars": "3x2", "phi": 16, "fck": 30)",
            {"--hx",      "40",    "--hy",     "25",    "--caa",     "II",       "--nd",
             "900",       "--lex", "300",      "--ley", "300",       "--mx-top", "2000",
             "--mx-base", "-1000", "--my-top", "1500",  "--my-base", "1500",     "--bars",
             "3x2",       "--phi", "16",       "--fck", "30"}},
        SameAnswerCase{"cantilever_member_designed",
                       false,
                       R"("hx": 30, "hy": 30, "nd": 500, "lex": 400, "ley": 400,
                          "support-x": "balanco", "mx-base": 3000, "mx-mid": 2000,
                          "second-order": "rigidez")",
                       {"--hx", "30", "--hy", "30", "--nd", "500", "--lex", "400", "--ley", "400",
                        "--support-x", "balanco", "--mx-base", "3000", "--mx-mid", "2000",
                        "--second-order", "rigidez"}},
        // The file's arrangement is kept as --bars keeps it: a 60 × 100 in 2x2, which the
        // free design answers otherwise, and 3x2 in 20 mm as --bars 3x2 --phi 20.
        SameAnswerCase{
            "arrangement_designed",
            false,
            R"("hx": 60, "hy": 100, "nd": 3000, "mx": 9000, "bars": "2x2")",
            {"--hx", "60", "--hy", "100", "--nd", "3000", "--mx", "9000", "--bars", "2x2"}},
        SameAnswerCase{"arrangement_and_bar_designed",
                       false,
                       R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "bars": "3x2", "phi": 20)",
                       {"--hx", "50", "--hy", "20", "--nd", "700", "--mx", "9000", "--bars", "3x2",
                        "--phi", "20"}},
        // A bar without its arrangement, as --phi alone: a design keeps the diameter, a
        // check takes the schema's 2x2.
        SameAnswerCase{"bar_designed",
                       false,
                       R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "phi": 20)",
                       {"--hx", "50", "--hy", "20", "--nd", "700", "--mx", "9000", "--phi", "20"}},
        SameAnswerCase{"bar_checked",
                       true,
                       R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "phi": 16)",
                       {"--hx", "50", "--hy", "20", "--nd", "700", "--mx", "9000", "--phi", "16"}},
        SameAnswerCase{"section_checked",
                       true,
                       R"("hx": 50, "hy": 20, "dl": 5, "nd": 700, "mx": 9000, "bars": "2x2",
                          "phi": 12.5)",
                       {"--hx", "50", "--hy", "20", "--dl", "5", "--nd", "700", "--mx", "9000",
                        "--bars", "2x2", "--phi", "12.5"}}),
    [](const testing::TestParamInfo<SameAnswerCase>& info) { return info.param.name; });

struct ProblemCase {
  std::string name;
  bool check;
  std::string text;               // the file's whole text; empty: no file at all
  std::vector<std::string> more;  // options beside --column
  std::string said;               // a part of the message
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ColumnFileProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(ColumnFileProblems, StopWithTwoAndSayWhy) {
  const ProblemCase& c = GetParam();
  const std::string path =
      c.text.empty() ? clitest::TempPath("absent.json") : FileWith(c.name + ".json", c.text);
  std::vector<std::string> args = {"--locale", "C", "--column", path};
  args.insert(args.end(), c.more.begin(), c.more.end());
  const clitest::Run run = RunIn(c.check ? cli::RunCheck : cli::RunDesign, args);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ColumnFileProblems,
    testing::Values(
        ProblemCase{"check_without_bars",
                    true,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000})",
                    {},
                    "design --column"},
        ProblemCase{"check_of_an_arrangement_alone",
                    true,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "bars": "3x2"})",
                    {},
                    "falta a barra: informe \"as1\" ou \"phi\"; para escolher a bitola, use "
                    "design --column"},
        // A design chooses commercial diameters: a bar's area would go unused.
        ProblemCase{"design_of_a_bar_area",
                    false,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "bars": "3x2",
                              "as1": 3.15})",
                    {},
                    "\"as1\" dá a área de uma barra"},
        ProblemCase{"check_of_two_bars",
                    true,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "phi": 16,
                              "as1": 2})",
                    {},
                    "informe \"as1\" ou \"phi\", não os dois"},
        ProblemCase{"an_option_beside_the_file",
                    false,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000})",
                    {"--nd", "800"},
                    "--nd não vale com --column"},
        ProblemCase{"not_json", false, "{\"hx\": 50,", {}, ".json"},
        ProblemCase{
            "unknown_key", false, kHead + R"("hx": 50, "hy": 20, "nd": 700, "hz": 3})", {}, "hz"},
        ProblemCase{"no_such_file", false, "", {}, "absent.json"},
        // A count past int used to abort the tool, a million bars to run for minutes.
        ProblemCase{"bars_past_int",
                    true,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "bars": "2147483647x2",
                              "phi": 16})",
                    {},
                    "de 2 a 999 barras por face"},
        ProblemCase{"a_million_bars",
                    true,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "bars": "1000000x2",
                              "phi": 16})",
                    {},
                    "de 2 a 999 barras por face"},
        ProblemCase{"repeated_nd",
                    false,
                    kHead + R"("hx": 50, "hy": 20, "nd": 5000, "mx": 9000, "nd": 1000})",
                    {},
                    "\"nd\" aparece mais de uma vez"},
        ProblemCase{"null_moment",
                    false,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "lex": 280, "ley": 280,
                              "mx-top": null})",
                    {},
                    "\"mx-top\" é null"},
        // Refusals of the materials name the file too.
        ProblemCase{"unknown_steel",
                    false,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "steel": "CA-999"})",
                    {},
                    "unknown_steel.json\" não é um pilar válido: \"steel\""},
        ProblemCase{"unknown_diagram",
                    false,
                    kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "diagram": "cubic"})",
                    {},
                    "unknown_diagram.json\" não é um pilar válido: \"diagram\""}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

// The file's arrangement pins the design: the free design of the same column chooses
// another, so the same answer as --bars is no coincidence.
TEST(ColumnFileArrangement, ChangesTheDesign) {
  const std::string keys = R"("hx": 60, "hy": 100, "nd": 3000, "mx": 9000)";
  const clitest::Run free = RunIn(
      cli::RunDesign, {"--locale", "C", "--column", FileWith("free.json", kHead + keys + "}")});
  const clitest::Run pinned = RunIn(
      cli::RunDesign,
      {"--locale", "C", "--column", FileWith("pinned.json", kHead + keys + R"(, "bars": "2x2"})")});
  ASSERT_LE(free.code, 1) << free.err;
  ASSERT_LE(pinned.code, 1) << pinned.err;
  EXPECT_NE(free.out, pinned.out);
}

// A name that is not a regular file is refused at once: /dev/zero used to be read without
// end, a FIFO without a writer to be waited on for ever.
TEST(ColumnFileNodes, AreRefusedAtOnceAndNamed) {
  const std::string fifo = clitest::TempPath("writerless.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo}) {
    const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "C", "--column", path});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"" + path + "\" não é um arquivo comum"), std::string::npos)
        << run.err;
  }
  std::filesystem::remove(fifo);
}

// An output named as the column file would overwrite the column: refused before anything
// is written, the file left as it was.
TEST(ColumnFileOutputs, NamingTheFileItselfIsRefused) {
  const std::string text = kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000})";
  for (const std::string option : {"--pdf", "--dxf"}) {
    const std::string path = FileWith("itself.json", text);
    const clitest::Run run =
        RunIn(cli::RunDesign, {"--locale", "C", "--column", path, option, path});
    EXPECT_EQ(run.code, 2) << option;
    EXPECT_NE(run.err.find("é o próprio arquivo do pilar"), std::string::npos) << run.err;
    std::ifstream in(path, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text) << option;
  }
}

// The drawing of a column file's section, written whole.
TEST(ColumnFileOutputs, DrawsTheSection) {
  const std::string path =
      FileWith("drawn.json", kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000})");
  const std::string dxf = clitest::TempPath("drawn.dxf");
  const clitest::Run run = RunIn(cli::RunDesign, {"--locale", "C", "--column", path, "--dxf", dxf});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err.find("aviso: o desenho"), std::string::npos) << run.err;
  std::ifstream in(dxf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("AC1009"), std::string::npos);
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "EOF\n");
}

// One rule for the bars, whichever route gives them: the options' names and the file's keys
// get the same outcome and the same words, each naming the entries as its route writes them.
struct BarsRuleCase {
  const char* name;
  bool check;
  tables::BarEntries given;
  const char* problem;  // with {area} and {diameter}; empty: accepted
};

class BarsRule : public testing::TestWithParam<BarsRuleCase> {};

std::string Named(std::string text, const tables::BarEntryNames& names) {
  for (const auto& [mark, name] :
       {std::pair<std::string, std::string>{"{area}", names.area},
        std::pair<std::string, std::string>{"{diameter}", names.diameter}}) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
      text.replace(at, mark.size(), name);
    }
  }
  return text;
}

TEST_P(BarsRule, OptionsAndFileKeysAlike) {
  const BarsRuleCase& c = GetParam();
  const tables::BarEntryNames options;
  const tables::BarEntryNames keys{"\"phi\"", "\"as1\"", ""};
  for (const tables::BarEntryNames& names : {options, keys}) {
    nbr::ColumnInput in;
    nbr::BarSize bars;
    const auto problem = tables::PlaceBars(c.given, c.check, names, in, bars);
    if (*c.problem != '\0') {
      ASSERT_TRUE(problem.has_value());
      EXPECT_EQ(*problem, Named(c.problem, names));
      continue;
    }
    ASSERT_FALSE(problem.has_value()) << *problem;
    if (c.given.layout) {
      EXPECT_EQ(in.layout.nx, c.given.layout->nx);
    }
    if (c.check) {
      EXPECT_EQ(bars.diameterMm, c.given.diameterMm);
      EXPECT_EQ(bars.area, c.given.area);
    } else {
      // A design keeps what it is given and chooses the rest.
      EXPECT_EQ(in.bounds.layout.has_value(), c.given.layout.has_value());
      EXPECT_EQ(in.bounds.diameterMm, c.given.diameterMm);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, BarsRule,
    testing::Values(
        BarsRuleCase{"CheckByDiameter", true, {nbr::Layout{3, 2}, 16.0, std::nullopt}, ""},
        BarsRuleCase{"CheckByArea", true, {nbr::Layout{3, 2}, std::nullopt, 2.0}, ""},
        BarsRuleCase{"CheckOfBoth",
                     true,
                     {nbr::Layout{3, 2}, 16.0, 2.0},
                     "informe {area} ou {diameter}, não os dois"},
        BarsRuleCase{"CheckOfAnArrangementAlone",
                     true,
                     {nbr::Layout{3, 2}, std::nullopt, std::nullopt},
                     "falta a barra: informe {area} ou {diameter}"},
        BarsRuleCase{"DesignKeepsBoth", false, {nbr::Layout{3, 2}, 16.0, std::nullopt}, ""},
        BarsRuleCase{"DesignChoosesAll", false, {}, ""},
        BarsRuleCase{"DesignOfAnArea",
                     false,
                     {nbr::Layout{3, 2}, std::nullopt, 2.0},
                     "{area} dá a área de uma barra, que o dimensionamento não fixa: informe "
                     "{diameter} ou tire {area}"}),
    [](const testing::TestParamInfo<BarsRuleCase>& info) { return info.param.name; });

// The arrangement alone, in a table's row and as the file's key: the same refusal, in
// each one's names; the file's adds the command that chooses the bar.
TEST(BarsRoutes, CheckOfAnArrangementAloneSaysTheSameByBothRoutes) {
  const clitest::Run typed = RunIn(cli::RunCheck, {"--locale", "C", "--table", "-"},
                                   "hx,hy,Nd,Mx,bars\n50,20,700,9000,3x2\n");
  EXPECT_EQ(typed.code, 1);
  EXPECT_NE(typed.out.find(",falta a barra: informe As1 ou φ (phi)\n"), std::string::npos)
      << typed.out;
  const std::string path = FileWith(
      "arrangement.json", kHead + R"("hx": 50, "hy": 20, "nd": 700, "mx": 9000, "bars": "3x2"})");
  const clitest::Run file = RunIn(cli::RunCheck, {"--locale", "C", "--column", path});
  EXPECT_EQ(file.code, 2);
  EXPECT_NE(file.err.find(path + ": falta a barra: informe \"as1\" ou \"phi\"; para escolher a "
                                 "bitola, use design --column"),
            std::string::npos)
      << file.err;
}

}  // namespace
