/*
 * Checks the chart that testdata::Section20x45Chart builds from a scan: its two caption lines and
 * its curve label under the comma and the point number formats, the split of its single curve into
 * three domain segments, and the design point, which is absent when the second argument is false.
 */
#include "plot/scanchart.h"

#include <gtest/gtest.h>

#include "tests/common/samplecharts.h"

namespace {

// Expected texts for one number format; the two cases differ only in the decimal separator.
struct FormatCase {
  std::string name;
  modRun::NumberFormat format;
  std::string sectionLine;
  std::string materialsLine;
  std::string curveLabel;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class ScanChartTexts : public testing::TestWithParam<FormatCase> {};

// Every number of the caption follows the user's format, the scan's step included.
TEST_P(ScanChartTexts, FollowTheNumberFormat) {
  const plot::Chart chart = testdata::Section20x45Chart(GetParam().format);
  ASSERT_EQ(chart.caption.size(), 2u);
  EXPECT_EQ(chart.caption[0], GetParam().sectionLine);
  EXPECT_EQ(chart.caption[1], GetParam().materialsLine);
  ASSERT_EQ(chart.curves.size(), 1u);
  EXPECT_EQ(chart.curves[0].label, GetParam().curveLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScanChartTexts,
    testing::Values(
        FormatCase{"Comma", testdata::kCommaFormat,
                   "Seção b = 20 cm, d = 45 cm, d' = 5 cm; 4 barras de As1 = 2 cm² (ρ = 0,80 %)",
                   "Materiais: fcd = 10,7 MPa, fyd = 434,8 MPa; NBR 6118:2014, passos de 0,1 cm "
                   "em x",
                   "passos de 0,1 cm"},
        FormatCase{"Point", testdata::kPointFormat,
                   "Seção b = 20 cm, d = 45 cm, d' = 5 cm; 4 barras de As1 = 2 cm² (ρ = 0.80 %)",
                   "Materiais: fcd = 10.7 MPa, fyd = 434.8 MPa; NBR 6118:2014, passos de 0.1 cm "
                   "em x",
                   "passos de 0.1 cm"}),
    [](const auto& info) { return info.param.name; });

TEST(ScanChart, SplitsTheCurveByScanAndLabelsTheDesignPointAsTheWindowShowsIt) {
  const plot::Chart chart = testdata::Section20x45Chart(testdata::kCommaFormat);
  const plot::Curve& curve = chart.curves.at(0);
  ASSERT_EQ(curve.segments.size(), 3u);
  EXPECT_EQ(curve.segments[0].domain, "2");
  EXPECT_EQ(curve.segments[1].domain, "3-4");
  EXPECT_EQ(curve.segments[2].domain, "4a-5");
  // Only the total of 627 points is checked, so a point may fall into either neighbouring segment
  // without failing the test.
  EXPECT_EQ(curve.segments[0].points.size() + curve.segments[1].points.size() +
                curve.segments[2].points.size(),
            117u + 334u + 176u);
  ASSERT_TRUE(chart.design);
  EXPECT_EQ(chart.design->label, "Nd = 700 kN; MRd = 9668 kN·cm");
  // Nd is compared as a float, which allows for small rounding in the stored double.
  EXPECT_FLOAT_EQ(static_cast<float>(chart.design->Nd), 700);
}

TEST(ScanChart, WithoutAnAnswerHasNoDesignPoint) {
  // The same call with false also feeds the Section20x45NoDesign case of the SVG tests.
  EXPECT_FALSE(testdata::Section20x45Chart(testdata::kCommaFormat, false).design);
}

}  // namespace
