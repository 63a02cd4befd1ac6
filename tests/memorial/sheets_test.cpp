// The drawing sheets of pilares: one A3 sheet each (A1 when the parts do not fit), every
// mark of the bar list printed, the title block filled in.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "cad/labels.h"
#include "cad/pilardrawing.h"
#include "detailing/detailingtexts.h"
#include "detailing/pilardetail.h"
#include "memorial/drawingsheets.h"
#include "tests/common/anchorlance.h"
#include "tests/memorial/pdftools.h"

namespace {

using testdata::AnchorLance;

memorial::PilarSheet SheetOf(const detailing::PilarDetailInput& input) {
  return {input.name, cad::PilarPartsOf(detailing::DetailPilar(input))};
}

const memorial::SheetTitle kTitle{"Edifício Aurora", "Eng. Ana Lima", "14/12/2026",
                                  "talpex24 1.0.0"};

TEST(DrawingSheets, OneSheetPerPilarWithEveryMark) {
  if (!memorialtest::HavePdfTools()) GTEST_SKIP() << memorialtest::kNoPdfTools;
  const detailing::PilarDetailInput p1{
      "P1", {AnchorLance("Térreo", 290), AnchorLance("1º Pavimento", 290)}};
  const detailing::PilarDetailInput p2{"P2", {AnchorLance("Térreo", 290)}};
  const std::string path = testing::TempDir() + "sheets.pdf";
  ASSERT_EQ(memorial::WriteDrawingSheets(path, {SheetOf(p1), SheetOf(p2)}, kTitle), std::nullopt);

  const auto info = memorialtest::PdfInfo(path);
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("Pages:           2"), std::string::npos) << *info;
  // A3 landscape: 420 × 297 mm are 1190,55 × 841,89 points, which pdfinfo rounds.
  EXPECT_NE(info->find("1191 x 842 pts (A3)"), std::string::npos) << *info;

  const auto pages = memorialtest::PdfPages(path);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 2u);
  const detailing::PilarDetail detail = detailing::DetailPilar(p1);
  for (const detailing::BarMark& m : detail.marks) {
    const std::string mark = detailing::MarkName(m.number);
    // Listed in the table and labelled on the drawing: at least twice.
    const std::regex word("\\b" + mark + "\\b");
    const auto found = std::distance(
        std::sregex_iterator((*pages)[0].begin(), (*pages)[0].end(), word), std::sregex_iterator());
    EXPECT_GE(found, 2) << mark;
  }
  for (const char* text : {"Edifício Aurora", "Eng. Ana Lima", "14/12/2026", "P1 – elevação",
                           "Relação de barras – P1", "seções 1:25", "6 N2 φ16 C=345"}) {
    EXPECT_NE((*pages)[0].find(text), std::string::npos) << text;
  }
  EXPECT_NE((*pages)[1].find("Relação de barras – P2"), std::string::npos);
}

// A tall pilar does not fit an A3 sheet at 1:50 (8 floors of 2,8 m are 448 mm): A1.
TEST(DrawingSheets, TallPilarGetsA1) {
  detailing::PilarDetailInput tall{"P9", {}};
  for (int i = 0; i < 8; ++i) tall.lances.push_back(AnchorLance("Piso " + std::to_string(i), 280));
  const memorial::SheetLayout layout = memorial::LayoutOf(SheetOf(tall).parts);
  EXPECT_EQ(layout.size, memorial::SheetSize::A1);
  EXPECT_EQ(layout.shrink, 1);
}

// 20 floors of 2,80 m are 1120 mm at 1:50, nearly twice the height of an A1 sheet (594 mm):
// the pilar goes over several sheets at its scales, bottom up, each floor on one sheet only,
// the level of each cut on the sheets both below and above it, every mark on some sheet
// and in the bar list of the last.
TEST(DrawingSheets, TallPilarOverSeveralSheets) {
  if (!memorialtest::HavePdfTools()) GTEST_SKIP() << memorialtest::kNoPdfTools;
  detailing::PilarDetailInput tall{"P7", {}};
  std::vector<std::string> floors;
  for (int i = 1; i <= 20; ++i) {
    floors.push_back(std::string("Piso ") + (i < 10 ? "0" : "") + std::to_string(i));
    tall.lances.push_back(AnchorLance(floors.back(), 280));
  }
  const detailing::PilarDetail detail = detailing::DetailPilar(tall);
  const std::vector<memorial::PilarSheet> sheets = memorial::SheetsOf(detail);
  ASSERT_GE(sheets.size(), 2u);
  for (const memorial::PilarSheet& sheet : sheets) {
    EXPECT_EQ(memorial::LayoutOf(sheet.parts).shrink, 1) << sheet.sheet;
    EXPECT_EQ(sheet.sheets, static_cast<int>(sheets.size()));
  }
  const std::string path = testing::TempDir() + "tall.pdf";
  ASSERT_EQ(memorial::WriteDrawingSheets(path, sheets, kTitle), std::nullopt);
  const auto pages = memorialtest::PdfPages(path);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), sheets.size());

  const auto has = [](const std::string& page, const std::string& word) {
    return std::regex_search(page, std::regex("(^|[^0-9A-Za-z])" + word + "($|[^0-9A-Za-z])"));
  };
  // Each floor on exactly one sheet, the sheets in order up the pilar.
  std::vector<std::size_t> sheetOf(floors.size());
  for (std::size_t f = 0; f < floors.size(); ++f) {
    int found = 0;
    for (std::size_t k = 0; k < pages->size(); ++k) {
      if (has((*pages)[k], floors[f])) {
        sheetOf[f] = k;
        ++found;
      }
    }
    EXPECT_EQ(found, 1) << floors[f];
    if (f > 0) {
      EXPECT_GE(sheetOf[f], sheetOf[f - 1]) << floors[f];
    }
  }
  // At a cut between floor f − 1 and floor f the level is 2,80·f m, on both sheets.
  for (std::size_t f = 1; f < floors.size(); ++f) {
    if (sheetOf[f] == sheetOf[f - 1]) continue;
    const std::string level = "+" + cad::FixedText(2.80 * static_cast<double>(f), 2);
    EXPECT_TRUE(has((*pages)[sheetOf[f - 1]], "\\" + level)) << level;
    EXPECT_TRUE(has((*pages)[sheetOf[f]], "\\" + level)) << level;
    EXPECT_NE((*pages)[sheetOf[f - 1]].find("continua na folha seguinte"), std::string::npos);
    EXPECT_NE((*pages)[sheetOf[f]].find("continuação da folha anterior"), std::string::npos);
  }
  for (std::size_t k = 0; k < pages->size(); ++k) {
    const std::string numbered =
        "P7 – folha " + std::to_string(k + 1) + " de " + std::to_string(pages->size());
    EXPECT_NE((*pages)[k].find(numbered), std::string::npos) << numbered;
  }
  const std::string& last = pages->back();
  EXPECT_NE(last.find("Relação de barras – P7"), std::string::npos);
  for (const detailing::BarMark& m : detail.marks) {
    const std::string mark = detailing::MarkName(m.number);
    EXPECT_TRUE(has(last, mark)) << mark << " in the bar list";
    // Listed and labelled on the drawing of its bars: at least twice over the sheets.
    const std::regex word("\\b" + mark + "\\b");
    std::ptrdiff_t found = 0;
    for (const std::string& page : *pages) {
      found += std::distance(std::sregex_iterator(page.begin(), page.end(), word),
                             std::sregex_iterator());
    }
    EXPECT_GE(found, 2) << mark;
  }
}

}  // namespace
