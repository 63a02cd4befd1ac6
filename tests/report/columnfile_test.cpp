#include "report/columnfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <variant>

#include "report/boundedfile.h"

namespace {

using modPrint::ColumnFileData;

// A section checked in both directions: d' given, the parabola-rectangle.
ColumnFileData SectionWithDl() {
  ColumnFileData data;
  data.name = "P1";
  nbr::ColumnInput& c = data.input.column;
  c.hx = 40;
  c.hy = 20;
  c.dl = 4.5;
  c.Nd = 600;
  c.Mx = 4000;
  c.My = -3000.25;
  c.materials.fckMPa = 30;
  c.materials.steel = "CA-50";
  c.materials.diagram = "parábola-retângulo";
  return data;
}

// A section designed with the cover of class III and the least steel.
ColumnFileData SectionWithClass() {
  ColumnFileData data;
  nbr::ColumnInput& c = data.input.column;
  c.hx = 60;
  c.hy = 25;
  c.environmentalClass = 3;
  c.Nd = 1800;
  c.Mx = 12000;
  data.barCost = 0;
  return data;
}

// A member: pinned in x, a cantilever in y with its mid-height moment, by the stiffness
// method, with bars given and every option off its default.
ColumnFileData CantileverWithBars() {
  ColumnFileData data;
  data.name = "P7 \"canto\" – térreo";
  data.member = true;
  nbr::ColumnInput& c = data.input.column;
  c.hx = 50;
  c.hy = 20;
  c.cover = 3;
  c.Nd = 1000;
  c.layout = {3, 2};
  c.stirrupMm = 6.3;
  c.aggregateMm = 25;
  c.interaction = nbr::Interaction::Approximate;
  c.materials.fckMPa = 25;
  c.materials.steel = "CA-50";
  data.input.x = {280, 1500, -1200, std::nullopt, nbr::Support::Pinned};
  data.input.y = {560, 0, 2500, 900.5, nbr::Support::Cantilever};
  data.input.method = nbr::SecondOrderMethod::Stiffness;
  data.bars = nbr::BarSize{std::nullopt, 16.0};
  data.layoutGiven = true;
  return data;
}

// Transverse loads in x, bars given by the area of one bar.
ColumnFileData TransverseWithArea() {
  ColumnFileData data;
  data.member = true;
  nbr::ColumnInput& c = data.input.column;
  c.hx = 30;
  c.hy = 30;
  c.dl = 4;
  c.Nd = 900;
  c.layout = {2, 2};
  data.input.x = {300, 500, 500, 1800, nbr::Support::TransverseLoads};
  data.input.y = {300, 0, 0, std::nullopt, nbr::Support::Pinned};
  data.bars = nbr::BarSize{3.15, std::nullopt};
  data.layoutGiven = true;
  return data;
}

// A section designed in a pinned arrangement, its diameter chosen: "bars" alone.
ColumnFileData SectionWithArrangement() {
  ColumnFileData data = SectionWithClass();
  data.input.column.layout = {4, 2};
  data.layoutGiven = true;
  return data;
}

// A section whose diameter is given without its arrangement: the file keeps it so, and
// its reader's caller decides (a check in the schema's arrangement, a design keeping φ).
ColumnFileData SectionWithDiameterAlone() {
  ColumnFileData data = SectionWithDl();
  data.bars = nbr::BarSize{std::nullopt, 12.5};
  return data;
}

void ExpectSameDirection(const nbr::DirectionInput& a, const nbr::DirectionInput& b) {
  EXPECT_EQ(a.le, b.le);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.base, b.base);
  EXPECT_EQ(a.mid, b.mid);
  EXPECT_EQ(a.support, b.support);
}

void ExpectSame(const ColumnFileData& a, const ColumnFileData& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.member, b.member);
  const nbr::ColumnInput& x = a.input.column;
  const nbr::ColumnInput& y = b.input.column;
  EXPECT_EQ(x.hx, y.hx);
  EXPECT_EQ(x.hy, y.hy);
  EXPECT_EQ(x.dl, y.dl);
  EXPECT_EQ(x.cover, y.cover);
  EXPECT_EQ(x.environmentalClass, y.environmentalClass);
  EXPECT_EQ(x.Nd, y.Nd);
  EXPECT_EQ(x.stirrupMm, y.stirrupMm);
  EXPECT_EQ(x.aggregateMm, y.aggregateMm);
  EXPECT_EQ(x.interaction, y.interaction);
  EXPECT_EQ(x.materials.fckMPa, y.materials.fckMPa);
  EXPECT_EQ(x.materials.steel, y.materials.steel);
  EXPECT_EQ(x.materials.diagram, y.materials.diagram);
  EXPECT_EQ(a.barCost, b.barCost);
  ASSERT_EQ(a.bars.has_value(), b.bars.has_value());
  EXPECT_EQ(a.layoutGiven, b.layoutGiven);
  if (a.layoutGiven) {
    EXPECT_EQ(x.layout.nx, y.layout.nx);
    EXPECT_EQ(x.layout.ny, y.layout.ny);
  }
  if (a.bars) {
    EXPECT_EQ(a.bars->area, b.bars->area);
    EXPECT_EQ(a.bars->diameterMm, b.bars->diameterMm);
  }
  if (a.member) {
    ExpectSameDirection(a.input.x, b.input.x);
    ExpectSameDirection(a.input.y, b.input.y);
    EXPECT_EQ(a.input.method, b.input.method);
  } else {
    EXPECT_EQ(x.Mx, y.Mx);
    EXPECT_EQ(x.My, y.My);
  }
}

struct RoundTripCase {
  const char* name;
  ColumnFileData (*data)();
};

class RoundTrips : public testing::TestWithParam<RoundTripCase> {};

// What is written reads back the same, to the bit, and writes the same text again.
TEST_P(RoundTrips, WrittenThenReadIsTheSame) {
  const ColumnFileData data = GetParam().data();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath(QStringLiteral("pilar.json")).toStdString();
  ASSERT_EQ(modPrint::WriteColumnFile(path, data), std::nullopt);
  const auto read = modPrint::ReadColumnFile(path);
  ASSERT_TRUE(std::holds_alternative<ColumnFileData>(read)) << std::get<std::string>(read);
  ExpectSame(data, std::get<ColumnFileData>(read));
  EXPECT_EQ(modPrint::ColumnFileText(std::get<ColumnFileData>(read)),
            modPrint::ColumnFileText(data));
}

const RoundTripCase kRoundTrips[] = {
    {"SectionWithDl", SectionWithDl},
    {"SectionWithClass", SectionWithClass},
    {"CantileverWithBars", CantileverWithBars},
    {"TransverseWithArea", TransverseWithArea},
    {"SectionWithArrangement", SectionWithArrangement},
    {"SectionWithDiameterAlone", SectionWithDiameterAlone},
};

INSTANTIATE_TEST_SUITE_P(Files, RoundTrips, testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// The documented example reads as the column it describes.
TEST(ColumnFile, ReadsTheDocumentedExample) {
  const std::string text = R"({
  "format": "talpex24-pilar",
  "version": 1,
  "name": "P3",
  "hx": 50,
  "hy": 20,
  "caa": "II",
  "nd": 1000,
  "lex": 280,
  "ley": 280,
  "mx-top": 1500,
  "mx-base": -1000,
  "support-y": "balanco",
  "my-base": 2000,
  "second-order": "curvatura",
  "fck": 25,
  "steel": "CA-50",
  "comment": "um pilar de canto"
})";
  const auto read = modPrint::ParseColumnFile(text, "P3.json");
  ASSERT_TRUE(std::holds_alternative<ColumnFileData>(read)) << std::get<std::string>(read);
  const ColumnFileData& data = std::get<ColumnFileData>(read);
  EXPECT_TRUE(data.member);
  EXPECT_EQ(data.input.column.environmentalClass, std::optional(2));
  EXPECT_EQ(data.input.x.top, 1500);
  EXPECT_EQ(data.input.x.base, -1000);
  EXPECT_EQ(data.input.x.support, nbr::Support::Pinned);
  EXPECT_EQ(data.input.y.support, nbr::Support::Cantilever);
  EXPECT_EQ(data.input.y.base, 2000);
  EXPECT_EQ(data.input.y.top, 0);
  EXPECT_FALSE(data.bars);
  // Kept for whoever saves the column again.
  EXPECT_EQ(data.comment, "um pilar de canto");
  const auto again = modPrint::ParseColumnFile(modPrint::ColumnFileText(data), "P3.json");
  ASSERT_TRUE(std::holds_alternative<ColumnFileData>(again));
  EXPECT_EQ(std::get<ColumnFileData>(again).comment, "um pilar de canto");
}

struct BadCase {
  const char* name;
  std::string text;
  const char* says;  // part of the problem
};

// A file with its format and version, then `rest`.
std::string File(const std::string& rest) {
  return R"({"format": "talpex24-pilar", "version": 1, )" + rest;
}

class BadFiles : public testing::TestWithParam<BadCase> {};

// A file that is not a column is refused with the reason, naming the key.
TEST_P(BadFiles, RefusedWithTheReason) {
  const auto read = modPrint::ParseColumnFile(GetParam().text, "p.json");
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  const std::string& problem = std::get<std::string>(read);
  EXPECT_NE(problem.find("\"p.json\""), std::string::npos) << problem;
  EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
}

const BadCase kBadFiles[] = {
    {"NotJson", "hx = 50", "não é JSON"},
    {"NotAnObject", "[50, 20]", "deve ser um objeto"},
    {"NoFormat", R"({"version": 1, "hx": 50, "hy": 20, "dl": 4, "nd": 700})", "falta \"format\""},
    {"OtherVersion", R"({"format": "talpex24-pilar", "version": 2, "hx": 50, "hy": 20, "nd": 700})",
     "versão 2"},
    {"MissingHx", File(R"("hy": 20, "dl": 4, "nd": 700})"), "falta a chave \"hx\""},
    {"HxAsText", File(R"("hx": "50", "hy": 20, "dl": 4, "nd": 700})"),
     "a chave \"hx\" deve ser um número"},
    {"UnknownKey", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "mx_top": 1})"),
     "chave desconhecida \"mx_top\""},
    {"UnknownClass", File(R"("hx": 50, "hy": 20, "caa": "V", "nd": 700})"), "use I, II, III ou IV"},
    {"TwoPlacements", File(R"("hx": 50, "hy": 20, "dl": 4, "cover": 3, "nd": 700})"),
     "informe só um"},
    {"UnknownSupport", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "lex": 280, "ley": 280,
                 "support-x": "engastado"})"),
     "use biapoiado, balanco ou transversal"},
    {"UnknownMethod", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "lex": 280, "ley": 280,
                 "second-order": "exata"})"),
     "use curvatura ou rigidez"},
    {"OneLength", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "lex": 280})"),
     "falta a chave \"ley\""},
    {"MemberMomentWithoutLength", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "mx-top": 1})"),
     "pede \"lex\""},
    {"SectionMomentOnAMember",
     File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "lex": 280, "ley": 280, "mx": 1})"),
     "não \"mx\""},
    {"BadLayout", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "bars": "3-2", "phi": 16})"),
     "escreva nx x ny"},
    {"OneBarFace", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "bars": "1x2", "phi": 16})"),
     "escreva nx x ny"},
    // Bars per face as the command line's --bars takes them, 2 to 999: a count past int
    // and one that would take minutes to check are both refused at the file.
    {"BarsPastInt",
     File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "bars": "2147483647x2", "phi": 16})"),
     "de 2 a 999 barras por face"},
    {"AMillionBars",
     File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "bars": "1000000x2", "phi": 16})"),
     "de 2 a 999 barras por face"},
    {"AThousandBars",
     File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "bars": "2x1000", "phi": 16})"), "\"2x1000\""},
    // A repeated key would be read as its last value: refused, whichever key it is.
    {"RepeatedNd", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 5000, "mx": 100, "nd": 1000})"),
     "a chave \"nd\" aparece mais de uma vez"},
    {"RepeatedFormat",
     R"({"format": "talpex24-pilar", "version": 1, "format": "talpex24-pilar", "hx": 50,
         "hy": 20, "dl": 4, "nd": 700})",
     "a chave \"format\" aparece mais de uma vez"},
    {"RepeatedThroughAnEscape", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "n\u0064": 7})"),
     "a chave \"nd\" aparece mais de uma vez"},
    // null is not "left out": refused with the key.
    {"NullMoment", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "lex": 280, "ley": 280,
                 "mx-top": null})"),
     "a chave \"mx-top\" é null"},
    {"NullClass", File(R"("hx": 50, "hy": 20, "caa": null, "nd": 700})"), "a chave \"caa\" é null"},
    // Names the core would refuse without the file's name.
    {"UnknownSteel", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "steel": "CA-999"})"),
     "\"steel\" = \"CA-999\": use CA-25, CA-50 ou CA-60"},
    {"UnknownDiagram", File(R"("hx": 50, "hy": 20, "dl": 4, "nd": 700, "diagram": "cubic"})"),
     "\"diagram\" = \"cubic\": use retangular ou parábola-retângulo"},
};

// The same key inside a string or in another place is no repeat.
TEST(ColumnFile, KeysInTextAreNotRepeats) {
  const auto read = modPrint::ParseColumnFile(
      File(R"("name": "nd: \"nd\": {nd}", "hx": 50, "hy": 20, "dl": 4, "nd": 700})"), "p.json");
  ASSERT_TRUE(std::holds_alternative<ColumnFileData>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<ColumnFileData>(read).input.column.Nd, 700);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFiles, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a regular file is read, and never more than its cap: a device, a FIFO without a
// writer and a folder are refused at once, each named.
TEST(ColumnFile, WhatIsNotARegularFileIsRefusedAtOnce) {
  QTemporaryDir folder;
  const std::string fifo = folder.filePath(QStringLiteral("fifo.json")).toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "\"/dev/zero\" não é um arquivo comum: é um dispositivo"},
      {fifo, "\"" + fifo + "\" não é um arquivo comum: é um FIFO"},
      {folder.path().toStdString(), "é uma pasta"}};
  for (const auto& [path, says] : cases) {
    const auto read = modPrint::ReadColumnFile(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << path;
    EXPECT_NE(std::get<std::string>(read).find(says), std::string::npos)
        << std::get<std::string>(read);
  }
}

TEST(BoundedFile, ReadsUpToItsCapAndRefusesOneByteMore) {
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("f.json")).toStdString();
  std::ofstream(path, std::ios::binary) << std::string(100, 'a');
  const auto whole = modPrint::ReadBoundedFile(path, 100);
  ASSERT_TRUE(std::holds_alternative<std::string>(whole));
  EXPECT_EQ(std::get<std::string>(whole), std::string(100, 'a'));
  const auto over = modPrint::ReadBoundedFile(path, 99);
  ASSERT_TRUE(std::holds_alternative<modPrint::ReadRefusal>(over));
  EXPECT_NE(std::get<modPrint::ReadRefusal>(over).reason.find("grande demais (mais de 99 bytes)"),
            std::string::npos);
  EXPECT_EQ(modPrint::SizeText(modPrint::kLargestColumnFile), "1 MB");
}

TEST(ColumnFile, MissingFileIsNamed) {
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("nada.json")).toStdString();
  const auto read = modPrint::ReadColumnFile(path);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_NE(std::get<std::string>(read).find("nada.json"), std::string::npos);
  EXPECT_NE(std::get<std::string>(read).find("não existe"), std::string::npos);
}

// A failed write names the file and leaves no folder behind.
TEST(ColumnFile, WriteIntoAMissingFolderFails) {
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("falta/pilar.json")).toStdString();
  const auto problem = modPrint::WriteColumnFile(path, SectionWithDl());
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("pilar.json"), std::string::npos) << *problem;
  EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("falta"))).exists());
}

// Numbers are JSON's, with a point, whatever the user's locale: 4,5 is written 4.5.
TEST(ColumnFile, NumbersTakeAPointAndKeysTheirDocumentedOrder) {
  const std::string text = modPrint::ColumnFileText(SectionWithDl());
  EXPECT_NE(text.find("\"dl\": 4.5,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"my\": -3000.25,"), std::string::npos) << text;
  EXPECT_LT(text.find("\"format\""), text.find("\"hx\""));
  EXPECT_LT(text.find("\"hx\""), text.find("\"nd\""));
  EXPECT_LT(text.find("\"nd\""), text.find("\"fck\""));
}

}  // namespace
