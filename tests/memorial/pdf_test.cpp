// The PDF itself, read back with poppler's tools: A4 pages, real text with the section's
// numbers in the user's notation, the listing first, and the same content as the lines.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/formatreadable.h"
#include "memorial/memorial.h"
#include "tests/memorial/pdftools.h"
#include "tests/memorial/samplesections.h"

namespace {

using memorialtest::kComma;
using memorialtest::kPoint;

// Runs of spaces (table columns, centred texts) read as one space.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class MemorialPdf : public testing::Test {
 protected:
  void SetUp() override {
    if (!memorialtest::HavePdfTools()) GTEST_SKIP() << memorialtest::kNoPdfTools;
    ASSERT_TRUE(folder_.isValid());
  }

  // The pages' text of the memorial of the sections.
  std::vector<std::string> Pages(const std::vector<memorial::MemorialSection>& sections,
                                 const modRun::NumberFormat& format = kComma) {
    const std::string path = Path();
    memorialtest::WriteBytes(path, memorial::MemorialPdf(sections, memorialtest::Header(format)));
    const auto pages = memorialtest::PdfPages(path);
    EXPECT_TRUE(pages) << "pdftotext could not read " << path;
    return pages.value_or(std::vector<std::string>{});
  }

  std::string Path() { return folder_.filePath(QStringLiteral("memorial.pdf")).toStdString(); }

  static std::string All(const std::vector<std::string>& pages) {
    std::string all;
    for (const std::string& page : pages) all += Squeezed(page) + " ";
    return all;
  }

  QTemporaryDir folder_;
};

TEST_F(MemorialPdf, SaysTheSectionsNumbersRulesAndVerdict) {
  const memorial::MemorialSection section = memorialtest::C25Check();
  const double MRd =
      std::get<nbr::CheckResult>(std::get<nbr::ColumnAnswer>(section.result)).capacity->MRd;
  const std::string mrd = modRun::FormatReadable(MRd, kComma);
  const std::string text = All(Pages({section}));
  for (const std::string& expected :
       {std::string("hy = 20 cm"), std::string("hx = 50 cm"), std::string("Nd 700 kN"),
        // The result in whole kN·cm rounded down, as the tool's table; the rule's row with
        // the digits that set it apart from its limit.
        "MRd = " + std::to_string(static_cast<long long>(std::floor(MRd))) + " kN·cm",
        "Md,cálc ≤ MRd (17.2) 9000 kN·cm " + mrd + " kN·cm atendida",
        std::string("As ≥ As,min (17.3.5.3.1) 8 cm² 4 cm² atendida"),
        std::string("A seção atende a todas as verificações da NBR 6118:2014."),
        std::string("Pilar P1 – térreo"), std::string("Responsável: Eng. Joana Silva"),
        std::string("13/12/2026"), std::string("talpex24 1.0.0")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

TEST_F(MemorialPdf, PagesAreA4AndNumbered) {
  const std::vector<std::string> pages = Pages({memorialtest::C25Check()});
  const auto info = memorialtest::PdfInfo(Path());
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("Page size:       595 x 842 pts (A4)"), std::string::npos) << *info;
  EXPECT_NE(info->find("Pages:           " + std::to_string(pages.size())), std::string::npos)
      << *info;
  ASSERT_GE(pages.size(), 2u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string footer =
        "página " + std::to_string(i + 1) + " de " + std::to_string(pages.size());
    EXPECT_NE(pages[i].find(footer), std::string::npos) << footer;
    EXPECT_NE(pages[i].find("Pilar P1 – térreo"), std::string::npos) << "page " << i + 1;
  }
}

struct FormatCase {
  const char* name;
  modRun::NumberFormat format;
  const char* fcd;    // 25 / 1.4 = 17.857… MPa
  const char* other;  // the notation that must not appear
};

class PdfFormats : public MemorialPdf, public testing::WithParamInterface<FormatCase> {};

TEST_P(PdfFormats, CommaOrPointAsTheUserWrites) {
  const FormatCase& c = GetParam();
  const std::string text = All(Pages({memorialtest::C25Check()}, c.format));
  EXPECT_NE(text.find(std::string("fcd = fck/γc ") + c.fcd + " MPa"), std::string::npos);
  EXPECT_EQ(text.find(std::string(c.other) + " MPa"), std::string::npos);
}

const FormatCase kFormats[] = {{"ptBR", kComma, "17,86", "17.86"}, {"C", kPoint, "17.86", "17,86"}};

INSTANTIATE_TEST_SUITE_P(Formats, PdfFormats, testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// The --table form: the listing first, then each section from a page of its own.
TEST_F(MemorialPdf, TableStartsWithTheListingThenOneSectionPerPageOrMore) {
  const std::vector sections{memorialtest::C25Check(), memorialtest::C25Design(),
                             memorialtest::RefusedSection()};
  const std::vector<std::string> pages = Pages(sections);
  ASSERT_GE(pages.size(), 4u);
  const std::string first = Squeezed(pages.front());
  EXPECT_NE(first.find("Memorial de cálculo – lista das seções"), std::string::npos);
  EXPECT_NE(first.find("Pilares do edifício Aurora"), std::string::npos);
  for (const char* row : {"1 Pilar P1 – térreo 20 × 50 700 9000", "2 Pilar P2 – térreo 20 × 50",
                          "3 Pilar P5 – dados errados 20 × 50 700 9000 — — recusada"}) {
    EXPECT_NE(first.find(row), std::string::npos) << row;
  }
  // Each section opens a page, after the one before.
  std::size_t previous = 0;
  for (const char* opening : {"Seção 1 de 3: Pilar P1 – térreo", "Seção 2 de 3: Pilar P2 – térreo",
                              "Seção 3 de 3: Pilar P5 – dados errados"}) {
    const auto page = std::find_if(pages.begin(), pages.end(), [&](const std::string& p) {
      return Squeezed(p).find(opening) != std::string::npos;
    });
    ASSERT_NE(page, pages.end()) << opening;
    const auto index = static_cast<std::size_t>(page - pages.begin());
    EXPECT_GT(index, previous) << opening;
    EXPECT_NE(Squeezed(*page).find("Memorial de cálculo – "), std::string::npos);
    previous = index;
  }
}

TEST_F(MemorialPdf, RefusedSectionGetsAPageSayingWhy) {
  const std::vector<std::string> pages = Pages({memorialtest::RefusedSection()});
  ASSERT_EQ(pages.size(), 1u);
  const std::string text = Squeezed(pages.front());
  EXPECT_NE(text.find("Memorial de cálculo – seção não calculada"), std::string::npos);
  EXPECT_NE(text.find("A seção não pôde ser calculada: d' = 45 cm deve ser menor que a metade "
                      "do menor lado, 10 cm"),
            std::string::npos)
      << text;
}

// The PDF shows every word of the text lines (and more: the drawings' labels, the
// chart's ticks, the footers), so the lines are a faithful summary of the pages.
TEST_F(MemorialPdf, ShowsEveryWordOfTheTextLines) {
  const std::vector sections{memorialtest::C25Check(), memorialtest::C70ParabolaCheck(),
                             memorialtest::C25Design(), memorialtest::RefusedSection()};
  std::map<std::string, int> shown;
  for (const std::string& word : Words(All(Pages(sections)))) ++shown[word];
  std::map<std::string, int> said;
  for (const std::string& line : memorial::MemorialLines(sections, memorialtest::Header())) {
    for (const std::string& word : Words(line)) {
      if (word != "|") ++said[word];
    }
  }
  for (const auto& [word, count] : said) {
    EXPECT_GE(shown[word], count) << "\"" << word << "\"";
  }
}

// Text is text and drawings are vectors: no picture of a page.
TEST(MemorialPdfBytes, HoldFontsAndNoImages) {
  const std::string pdf = memorial::MemorialPdf({memorialtest::C25Check()}, memorialtest::Header());
  EXPECT_TRUE(pdf.starts_with("%PDF"));
  EXPECT_NE(pdf.find("/Font"), std::string::npos);
  EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
}

}  // namespace
