// How a table is taken in before its rows are computed: its encoding, its separator, its
// header's names and units, the column that names its rows, repeated names, and the
// files an output must not overwrite.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "calc/parsesingle.h"
#include "cli/buildingcommand.h"
#include "cli/idcolumn.h"
#include "cli/nbrcommands.h"
#include "cli/options.h"
#include "cli/outputnames.h"
#include "cli/repeatedids.h"
#include "cli/sectiondxf.h"
#include "tables/encoding.h"
#include "tables/headerunits.h"
#include "tables/separator.h"
#include "tables/tableheader.h"
#include "tests/cli/runcommand.h"

namespace {

// pt_BR notation has a decimal comma and a point between groups ("1.234,5"), and kC is the
// reverse; the Scaling cases read numbers in both.
const modRun::NumberFormat kPtBr{",", "."};
const modRun::NumberFormat kC{".", ","};

// Columns as a command declares them.
const std::vector<tables::InputColumn> kInputs = {
    {"b", "cm", true},     {"d", "cm", false},   {"As1", "cm²", false},
    {"Nd", "kN", false},   {"dl", "cm", false},  {"Md", "kN·cm", false},
    {"fck", "MPa", false}, {"steel", "", false}, {"diagram", "", false},
};
// Indexes into kInputs in its own order (b = 0 … diagram = 8), so both lists must change together;
// the tests pass these indexes to header.at and header.readings.
enum Column : std::size_t { b, d, As1, Nd, dl, Md, fck, steel, diagram };

// Splits at every separator with no regard for quotes; "b;" gives {"b", ""} and an empty line
// gives one empty name.
std::vector<std::string> Names(const std::string& line, char separator = ';') {
  std::vector<std::string> names;
  std::string name;
  for (const char c : line) {
    if (c == separator) {
      names.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  names.push_back(name);
  return names;
}

// A refused header fails the expectation with the tool's message. std::get then throws, and gtest
// reports that as an exception in the test.
tables::TableHeader HeaderOf(const std::string& line) {
  auto header = tables::ReadHeader(Names(line), kInputs);
  EXPECT_TRUE(std::holds_alternative<tables::TableHeader>(header)) << std::get<std::string>(header);
  return std::get<tables::TableHeader>(header);
}

// Windows-1252: 0xA0 to 0xFF are U+00A0 to U+00FF; 0x80 to 0x9F are the code page's own.
struct CodePageCase {
  std::string name;
  std::string bytes;
  std::string utf8;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class Windows1252 : public testing::TestWithParam<CodePageCase> {};

// Each byte in 0x80–0xFF becomes the UTF-8 encoding of its Windows-1252 character, and ASCII
// passes through as is.
TEST_P(Windows1252, BytesBecomeTheirCharacters) {
  EXPECT_EQ(tables::FromWindows1252(GetParam().bytes), GetParam().utf8);
}

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no Windows-1252 character, so each becomes U+FFFD and none
// is dropped.
INSTANTIATE_TEST_SUITE_P(Bytes, Windows1252,
                         testing::Values(CodePageCase{"Ascii", "P2 (t", "P2 (t"},
                                         CodePageCase{"EAcute", "t\xE9rreo", "t\u00E9rreo"},
                                         CodePageCase{"CCedillaATilde", "a\xE7\xE3o",
                                                      "a\u00E7\u00E3o"},
                                         CodePageCase{"NoBreakSpace", "\xA0", "\u00A0"},
                                         CodePageCase{"YDiaeresis", "\xFF", "\u00FF"},
                                         CodePageCase{"Euro", "\x80", "\u20AC"},
                                         CodePageCase{"EnDash", "\x96", "\u2013"},
                                         CodePageCase{"CurlyQuotes", "\x93x\x94", "\u201Cx\u201D"},
                                         CodePageCase{"CapitalYDiaeresis", "\x9F", "\u0178"},
                                         CodePageCase{"UndefinedBytes", "\x81\x8D\x8F\x90\x9D",
                                                      "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}),
                         [](const auto& info) { return info.param.name; });

struct WholeCase {
  std::string name;
  std::string text;
  tables::TextEncoding encoding;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeInput : public testing::TestWithParam<WholeCase> {};

// Every text starts with "x", which get() takes before the check. So the verdict and the stream's
// remaining bytes concern only the rest.
TEST_P(WholeInput, IsUtf8OnlyWhenAllOfItIs) {
  const WholeCase& c = GetParam();
  std::istringstream in(c.text);
  in.get();  // the decision covers what is left, and leaves it to read
  EXPECT_EQ(tables::EncodingOfRest(in), c.encoding);
  // The rest must still read byte for byte after the scan, so EncodingOfRest may look ahead but
  // must not consume.
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest, c.text.substr(1));
}

// 65,535 bytes, then "é": the two bytes of é lie across the scan's 64 KiB chunks.
const std::string kAcrossChunks = "x" + std::string(65535, 'a') + "\u00E9;";

// One invalid byte anywhere makes the whole input Windows-1252, even after valid UTF-8
// (LatinAfterUtf8). A lead byte 0xC3 with nothing after it (CutAtTheEnd) counts as invalid too. In
// LatinAcrossChunks, 0xE9 is the last byte of the first 64 KiB chunk and is followed by ';', so it
// is judged with the next chunk's first byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeInput,
    testing::Values(WholeCase{"Ascii", "xb;d\n", tables::TextEncoding::Utf8},
                    WholeCase{"Accents", "xt\u00E9rreo;a\u00E7o\n", tables::TextEncoding::Utf8},
                    WholeCase{"Latin", "xt\xE9rreo\n", tables::TextEncoding::Windows1252},
                    WholeCase{"LatinAfterUtf8", "x\u00E9\n\xE9\n",
                              tables::TextEncoding::Windows1252},
                    WholeCase{"CutAtTheEnd", "xa\xC3", tables::TextEncoding::Windows1252},
                    WholeCase{"AcrossChunks", kAcrossChunks, tables::TextEncoding::Utf8},
                    WholeCase{"LatinAcrossChunks", "x" + std::string(65535, 'a') + "\xE9;",
                              tables::TextEncoding::Windows1252}),
    [](const auto& info) { return info.param.name; });

// Here the first accented row is not valid UTF-8, so the whole table is decided to be Windows-1252
// and a note is given once.
TEST(TableDecoding, APipeDecidesAtItsFirstAccentAndSaysSoOnce) {
  tables::TableDecoding latin(std::nullopt);
  std::vector<std::string> ascii = {"P1", "20"};
  // An all-ASCII row decides nothing, and decode returns no note.
  EXPECT_FALSE(latin.decode(ascii, 2));
  std::vector<std::string> first = {"P2 (t\xE9rreo)"};
  const auto note = latin.decode(first, 3);
  EXPECT_EQ(note, "a tabela não está em UTF-8: lida como Windows-1252");
  EXPECT_EQ(first.front(), "P2 (t\u00E9rreo)");
  // Decided: two bytes that would be UTF-8 are two Windows-1252 characters.
  std::vector<std::string> later = {"\xC3\xA9"};
  // Once Windows-1252 is decided, even bytes that form valid UTF-8 (C3 A9) become two characters,
  // with no second note.
  EXPECT_FALSE(latin.decode(later, 4));
  EXPECT_EQ(later.front(), "\u00C3\u00A9");
}

// Here the first accented row is valid UTF-8, so the table stays UTF-8. Only a row that fails is
// decoded as Windows-1252, and its line number is named in the note.
TEST(TableDecoding, AUtf8TableReadsAStrayLatinRowToo) {
  tables::TableDecoding utf8(std::nullopt);
  std::vector<std::string> first = {"t\u00E9rreo"};
  EXPECT_FALSE(utf8.decode(first, 2));
  EXPECT_EQ(first.front(), "t\u00E9rreo");
  std::vector<std::string> stray = {"t\xE9rreo"};
  EXPECT_EQ(utf8.decode(stray, 7),
            "a linha 7 não está em UTF-8: linhas assim são lidas como Windows-1252");
  EXPECT_EQ(stray.front(), "t\u00E9rreo");
  std::vector<std::string> another = {"\xE7"};
  EXPECT_FALSE(utf8.decode(another, 8));
  EXPECT_EQ(another.front(), "\u00E7");
}

struct SeparatorCase {
  std::string name;
  std::string line;
  char separator;  // 0 when the line leaves it open
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class Separators : public testing::TestWithParam<SeparatorCase> {};

// DetectSeparator returns either the chosen character or a message asking for --sep when the
// header line does not settle it.
TEST_P(Separators, AreFoundFromTheHeaderLine) {
  const SeparatorCase& c = GetParam();
  const auto found = tables::DetectSeparator(c.line, kInputs);
  if (c.separator == 0) {
    ASSERT_TRUE(std::holds_alternative<std::string>(found));
    EXPECT_NE(std::get<std::string>(found).find("informe o separador com --sep"),
              std::string::npos);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<char>(found)) << std::get<std::string>(found);
  EXPECT_EQ(std::get<char>(found), c.separator);
}

// A line with no separator at all, like "b", falls back to ';'. In CommaInsideQuotes only ';'
// splits out a known name (d), and the comma stays inside the quoted name.
INSTANTIATE_TEST_SUITE_P(
    Lines, Separators,
    testing::Values(SeparatorCase{"Semicolon", "pilar;b;d;As1;Nd", ';'},
                    SeparatorCase{"Comma", "pilar,b,d,As1,Nd", ','},
                    SeparatorCase{"Tab", "pilar\tb\td\tAs1\tNd", '\t'},
                    SeparatorCase{"OneColumn", "b", ';'},
                    SeparatorCase{"CommaInsideQuotes", "\"b, em cm\";d", ';'},
                    // ";" splits out b, d, As1 and Nd; "," none.
                    SeparatorCase{"CommaInARemark", "pilar;b;d;As1;Nd;obs, notas", ';'},
                    // ";" gives b; "," gives As1 and Nd.
                    SeparatorCase{"MoreNamesWin", "b;d,As1,Nd", ','},
                    // Each splits out one name: b, or As1.
                    SeparatorCase{"Tie", "b;d,As1", 0}, SeparatorCase{"NoNameEither", "x;y,z", 0}),
    [](const auto& info) { return info.param.name; });

// `column` is the input's index in kInputs, `position` is where the header names it, and `form`
// and `powerOfTen` say how that column's cells are read.
struct NameCase {
  std::string name;
  std::string header;
  std::size_t column;
  std::size_t position;
  tables::CellForm form;
  int powerOfTen;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class HeaderNames : public testing::TestWithParam<NameCase> {};

// header.at maps an input index to the header position that carries it.
TEST_P(HeaderNames, FindTheirColumnAndHowItsCellsRead) {
  const NameCase& c = GetParam();
  const tables::TableHeader header = HeaderOf(c.header);
  EXPECT_EQ(header.at(c.column), c.position);
  EXPECT_EQ(header.readings[c.column].form, c.form);
  EXPECT_EQ(header.readings[c.column].powerOfTen, c.powerOfTen);
}

using tables::CellForm;

// Aliases map to one input: bw and BW to b, d' and d’ to dl, aço, AÇO and aco to steel. "classe"
// fills fck but is read as a concrete class. kN·m is accepted written as kNm or kN.m, and kN·cm
// needs no scaling.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderNames,
    testing::Values(NameCase{"Width", "pilar;bw", b, 1, CellForm::Plain, 0},
                    NameCase{"WidthWithUnit", "BW (cm)", b, 0, CellForm::Plain, 0},
                    NameCase{"CoverPrime", "b;d'", dl, 1, CellForm::Plain, 0},
                    NameCase{"CoverTypographicPrime", "b;d’ (cm)", dl, 1, CellForm::Plain, 0},
                    NameCase{"ConcreteClass", "b;classe", fck, 1, CellForm::ConcreteClass, 0},
                    NameCase{"Steel", "b;aço", steel, 1, CellForm::Plain, 0},
                    NameCase{"SteelCapitals", "b;AÇO", steel, 1, CellForm::Plain, 0},
                    NameCase{"SteelWithoutAccent", "b;aco", steel, 1, CellForm::Plain, 0},
                    NameCase{"Diagram", "b;diagrama", diagram, 1, CellForm::Plain, 0},
                    // 1 kN·m = 100 kN·cm.
                    NameCase{"MomentInKNm", "b;Md (kN·m)", Md, 1, CellForm::Plain, 2},
                    NameCase{"MomentInKNmPlain", "b;Md(kNm)", Md, 1, CellForm::Plain, 2},
                    NameCase{"MomentInKNmDot", "b;Md (kN.m)", Md, 1, CellForm::Plain, 2},
                    NameCase{"MomentInKNcm", "b;Md (kN·cm)", Md, 1, CellForm::Plain, 0},
                    NameCase{"MomentInKNcmPlain", "b;Md (kNcm)", Md, 1, CellForm::Plain, 0}),
    [](const auto& info) { return info.param.name; });

struct RefusedHeaderCase {
  std::string name;
  std::string header;
  std::string problem;
};

void PrintTo(const RefusedHeaderCase& c, std::ostream* os) { *os << c.name; }

class RefusedHeaders : public testing::TestWithParam<RefusedHeaderCase> {};

// ReadHeader returns the message, not a header, whenever a column is refused.
TEST_P(RefusedHeaders, NameTheColumn) {
  const RefusedHeaderCase& c = GetParam();
  const auto header = tables::ReadHeader(Names(c.header), kInputs);
  ASSERT_TRUE(std::holds_alternative<std::string>(header));
  EXPECT_EQ(std::get<std::string>(header), c.problem);
}

// Units other than the declared one are refused, except a kN·m moment. Steel declares no unit, so
// any unit on it is refused. "largura" is an unknown name and passes, leaving only the missing b
// to report. "bw2" resembles an alias, so it is refused with a suggestion, and that message is the
// one returned although b is missing there too.
INSTANTIATE_TEST_SUITE_P(
    Headers, RefusedHeaders,
    testing::Values(
        RefusedHeaderCase{"WidthInMm", "b(mm)",
                          "a coluna \"b(mm)\" está em mm, mas b é lido em cm"},
        RefusedHeaderCase{"MomentInAnUnknownUnit", "b;Md (tf·m)",
                          "a coluna \"Md (tf·m)\" está em tf·m, mas Md é lido em kN·cm"},
        RefusedHeaderCase{"ForceInKNm", "b;Nd (kN·m)",
                          "a coluna \"Nd (kN·m)\" está em kN·m, mas Nd é lido em kN"},
        RefusedHeaderCase{"UnitOnAColumnWithout", "b;aço (MPa)",
                          "a coluna \"aço (MPa)\" tem unidade, mas steel não tem"},
        RefusedHeaderCase{"ClassAndFck", "b;fck;classe",
                          "a coluna \"fck\" aparece duas vezes (\"fck\" e \"classe\")"},
        RefusedHeaderCase{"WidthTwice", "b;bw",
                          "a coluna \"b\" aparece duas vezes (\"b\" e \"bw\")"},
        RefusedHeaderCase{"RequiredMissing", "largura;d", "falta a coluna obrigatória \"b\""},
        RefusedHeaderCase{"LookAlike", "bw2;d", "coluna “bw2” não reconhecida: quis dizer b?"}),
    [](const auto& info) { return info.param.name; });

struct ScaleCase {
  std::string name;
  std::string text;
  int powerOfTen;
  modRun::NumberFormat format;
  double value;  // what the scaled text reads as, exactly
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class Scaling : public testing::TestWithParam<ScaleCase> {};

// ScaledNumber moves the decimal point in the text itself, so ReadDouble gets a decimal that needs
// no binary multiply.
TEST_P(Scaling, IsExactInDecimal) {
  const ScaleCase& c = GetParam();
  const auto read =
      modRun::ReadDouble(tables::ScaledNumber(c.text, c.powerOfTen, c.format), c.format);
  ASSERT_TRUE(std::holds_alternative<double>(read));
  // Exact equality is the point here: a product in doubles would miss by one unit in the last
  // place.
  EXPECT_EQ(std::get<double>(read), c.value);
}

// 0.07 × 100 in binary arithmetic is 7.000000000000001; the text gives 7 itself.
INSTANTIATE_TEST_SUITE_P(Numbers, Scaling,
                         testing::Values(ScaleCase{"Hundredths", "0,07", 2, kPtBr, 7.0},
                                         ScaleCase{"Grouped", "1.234,5", 2, kPtBr, 123450.0},
                                         ScaleCase{"Blanks", " 90 ", 2, kPtBr, 9000.0},
                                         ScaleCase{"Negative", "-0.5", 2, kC, -50.0},
                                         ScaleCase{"WithExponent", "9e1", 2, kC, 9000.0},
                                         ScaleCase{"WithSignedExponent", "1E+3", 2, kC, 100000.0},
                                         ScaleCase{"Tenths", "15", -1, kC, 1.5},
                                         ScaleCase{"Unscaled", "0.07", 0, kC, 0.07}),
                         [](const auto& info) { return info.param.name; });

// Text the format does not read as a number comes back as typed, blanks and "1,5" under kC
// included.
TEST(Scaling, LeavesWhatIsNoNumberAsTyped) {
  for (const std::string text : {"abc", "", "  ", "1,5"}) {
    EXPECT_EQ(tables::ScaledNumber(text, 2, kC), text) << text;
  }
}

// `named` is the --id value, if any; `position` is the expected column, or none when no column
// identifies rows.
struct IdCase {
  std::string name;
  std::string header;
  std::optional<std::string> named;
  std::optional<std::size_t> position;
};

void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class IdColumns : public testing::TestWithParam<IdCase> {};

TEST_P(IdColumns, AreChosenByNameThenByPlace) {
  const IdCase& c = GetParam();
  const auto chosen = cli::IdColumnOf(HeaderOf(c.header), c.named);
  ASSERT_TRUE(std::holds_alternative<std::optional<std::size_t>>(chosen))
      << std::get<std::string>(chosen);
  EXPECT_EQ(std::get<std::optional<std::size_t>>(chosen), c.position);
}

// Some names rank above others: Elemento beats an earlier obs, and id beats an earlier Pilar. With
// none of them, the first column that is no input is taken, and a header of inputs only gives
// none. With --id given, case and surrounding blanks are ignored, and an input column may be
// chosen.
INSTANTIATE_TEST_SUITE_P(
    Headers, IdColumns,
    testing::Values(IdCase{"FirstColumn", "pilar;b;d", std::nullopt, 0},
                    IdCase{"NameAfterTheInputs", "b;d;Nome", std::nullopt, 2},
                    IdCase{"ElementBeforeARemark", "obs;b;Elemento", std::nullopt, 2},
                    IdCase{"IdBeforePilar", "Pilar;b;id", std::nullopt, 2},
                    IdCase{"FirstThatIsNoInput", "b;d;obs;local", std::nullopt, 2},
                    IdCase{"OnlyInputs", "b;d;Nd", std::nullopt, std::nullopt},
                    IdCase{"Named", "pilar;b;obs", std::string("obs"), 2},
                    IdCase{"NamedInOtherCase", "pilar;b;obs", std::string(" OBS "), 2},
                    IdCase{"NamedInput", "pilar;b;obs", std::string("b"), 1}),
    [](const auto& info) { return info.param.name; });

// A number option the command line's notation cannot read stops the table before its
// first row, naming the option once: every row would refuse it alike.
struct OptionNotationCase {
  std::string name;
  clitest::Command command;
  std::string table;  // two rows that read, without γf
};

void PrintTo(const OptionNotationCase& c, std::ostream* os) { *os << c.name; }

class OptionNotation : public testing::TestWithParam<OptionNotationCase> {};

// Under --locale C, "1,4" does not read as γf, so the run ends with code 2 and writes no output at
// all.
TEST_P(OptionNotation, IsAUsageErrorBeforeTheRows) {
  const clitest::Run run = clitest::RunIn(
      GetParam().command, {"--table", "-", "--locale", "C", "--gamma-f", "1,4"}, GetParam().table);
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_EQ(run.out, "");
  // The option is quoted with typographic quotes, and it must appear once, not once per row.
  const std::string named = "--gamma-f “1,4”";
  const std::size_t first = run.err.find(named);
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(named, first + 1), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}

// Each command gets two rows that read on their own, so only the option can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Commands, OptionNotation,
    testing::Values(
        OptionNotationCase{"design", cli::RunDesign, "b;h;Nd;Md\n20;50;700;9000\n20;50;800;9000\n"},
        OptionNotationCase{"check", cli::RunCheck,
                           "b;h;Nd;Md;phi\n20;50;700;9000;16\n20;50;800;9000;16\n"},
        OptionNotationCase{"building", cli::RunBuilding,
                           "Pilar;Pavimento;L;hx;hy;Nd\nP1;T;280;40;20;500\nP1;1;280;40;20;300\n"}),
    [](const testing::TestParamInfo<OptionNotationCase>& info) { return info.param.name; });

// A --id name absent from the header is an error that names the column, not an empty choice.
TEST(IdColumns, ANameNotInTheHeaderIsNamed) {
  const auto chosen = cli::IdColumnOf(HeaderOf("pilar;b"), std::string("elemento"));
  ASSERT_TRUE(std::holds_alternative<std::string>(chosen));
  EXPECT_EQ(std::get<std::string>(chosen), "a coluna \"elemento\" de --id não está no cabeçalho");
}

// seen returns nothing for a new id and otherwise the line it was first seen on. Repeats keep
// pointing at that first line, and ids differ by case ("p1" is new).
TEST(RepeatedIds, GiveTheLineOfTheFirst) {
  cli::RepeatedIds ids;
  EXPECT_EQ(ids.seen("P1", 2), std::nullopt);
  EXPECT_EQ(ids.seen("P2", 3), std::nullopt);
  EXPECT_EQ(ids.seen("P1", 4), 2u);
  EXPECT_EQ(ids.seen("P1", 5), 2u);
  EXPECT_EQ(ids.seen("p1", 6), std::nullopt);
  // Enough names to make the table grow several times.
  for (std::size_t i = 0; i < 5000; ++i) {
    EXPECT_EQ(ids.seen("N" + std::to_string(i), 10 + i), std::nullopt) << i;
  }
  EXPECT_EQ(ids.seen("N4321", 9999), 4331u);
  EXPECT_EQ(ids.seen("P2", 9999), 3u);
}

// Builds options holding a single value, so OutputOverInput sees one output at a time.
cli::ParsedOptions Outputs(const std::string& option, const std::string& path) {
  cli::ParsedOptions options;
  options.values[option] = path;
  return options;
}

// The same file is recognised however it is reached: its own path, a hard link, a symbolic link
// (named .pdf here) or a path through ".".
TEST(OutputOverInput, IsTheSameFileHoweverItIsNamed) {
  const std::string table = clitest::TempPath("same-table.csv");
  std::ofstream(table) << "b;d\n";
  const std::string other = clitest::TempPath("same-other.csv");
  std::ofstream(other) << "b;d\n";
  const std::string hardLink = clitest::TempPath("same-hard.csv");
  std::filesystem::create_hard_link(table, hardLink);
  const std::string symbolic = clitest::TempPath("same-symbolic.pdf");
  std::filesystem::create_symlink(table, symbolic);
  const std::filesystem::path path(table);
  const std::string dotted = (path.parent_path() / "." / path.filename()).string();

  // Every output option gets the same refusal, with the option and the path repeated as given.
  for (const std::string& over : {table, hardLink, symbolic, dotted}) {
    for (const char* option : {"pdf", "csv", "svg", "dxf"}) {
      const auto problem = cli::OutputOverInput(Outputs(option, over), table);
      ASSERT_TRUE(problem) << option << " " << over;
      EXPECT_EQ(*problem, "--" + std::string(option) + " \"" + over +
                              "\" é o próprio arquivo da tabela; escolha outro nome para não "
                              "apagá-la");
    }
  }
  // No problem for a different existing file, a path that does not exist yet, "-" (standard
  // output), or an option that writes no file, such as title.
  EXPECT_FALSE(cli::OutputOverInput(Outputs("pdf", other), table));
  EXPECT_FALSE(cli::OutputOverInput(Outputs("pdf", clitest::TempPath("same-new.pdf")), table));
  EXPECT_FALSE(cli::OutputOverInput(Outputs("pdf", "-"), table));
  EXPECT_FALSE(cli::OutputOverInput(Outputs("title", table), table));
}

TEST(DxfNames, WithoutDxfAtTheEndAreWarnedOf) {
  // The extension is compared without regard to case.
  for (const char* fine : {"s.dxf", "S.DXF", "pasta/secao.Dxf"}) {
    EXPECT_FALSE(cli::DxfNameWarning(fine)) << fine;
  }
  // The name must end in ".dxf" with the dot: a bare "dxf" and "s.dxf.txt" are warned about, as
  // well as other extensions.
  for (const char* odd : {"s.dwg", "secao", "dxf", "s.dxf.txt"}) {
    EXPECT_EQ(cli::DxfNameWarning(odd), "aviso: o desenho vai para \"" + std::string(odd) +
                                            "\", um nome que não termina em .dxf")
        << odd;
  }
}

// Same rule as the DXF warning, for ".pdf", with its own wording.
TEST(PdfNames, WithoutPdfAtTheEndAreWarnedOf) {
  for (const char* fine : {"m.pdf", "M.PDF", "pasta/memorial.Pdf"}) {
    EXPECT_FALSE(cli::PdfNameWarning(fine)) << fine;
  }
  for (const char* odd : {"m.csv", "memorial", "pdf", "m.pdf.txt"}) {
    EXPECT_EQ(cli::PdfNameWarning(odd), "aviso: o memorial vai para \"" + std::string(odd) +
                                            "\", um nome que não termina em .pdf")
        << odd;
  }
}

}  // namespace
