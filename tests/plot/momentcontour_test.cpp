#include "plot/momentcontour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "nbr/code/check.h"
#include "nbr/material/materials.h"
#include "nbr/member/membercolumn.h"
#include "tests/common/memberanchor.h"

namespace {

const modRun::NumberFormat kComma{",", "."};

nbr::Materials C25() {
  nbr::MaterialChoices choices;
  choices.fckMPa = 25;
  choices.steel = "CA-50";
  return std::get<nbr::Materials>(nbr::BuildMaterials(choices));
}

struct EllipseCase {
  const char* name;
  double a, b;
};

class Ellipses : public testing::TestWithParam<EllipseCase> {};

TEST_P(Ellipses, EveryPointOnTheEllipseAndItsEndsOnTheAxes) {
  const EllipseCase& c = GetParam();
  const plot::ContourCurve curve = plot::EllipseCurve(c.a, c.b, 96);
  ASSERT_EQ(curve.points.size(), 96u);
  for (const plot::MomentPoint& p : curve.points) {
    EXPECT_NEAR(std::pow(p.Mx / c.a, 2) + std::pow(p.My / c.b, 2), 1, 1e-12);
  }
  // 96 points: the first on +Mx, the 24th on +My.
  EXPECT_DOUBLE_EQ(curve.points[0].Mx, c.a);
  EXPECT_NEAR(curve.points[24].My, c.b, 1e-9 * c.b);
}

const EllipseCase kEllipses[] = {{"Circle", 2100, 2100}, {"Flat", 3000, 3949}, {"Small", 0.5, 0.2}};

INSTANTIATE_TEST_SUITE_P(Curves, Ellipses, testing::ValuesIn(kEllipses),
                         [](const auto& info) { return std::string(info.param.name); });

// Without steel the contour's point on +x is the concrete block alone, by hand. C25:
// fcd = 25/1,4 = 1,7857 kN/cm²; every plane inclined, so 0,9·0,85·fcd = 1,3661 kN/cm²
// over hy = 20 cm: a block 700/27,321 = 25,621 cm deep, its force at 25 − 12,810 =
// 12,190 cm from the centroid, M = 700·12,190 = 8533 kN·cm. With αc alone (a plane along
// the axis) the block is 23,059 cm deep and MRd,xx = 700·(25 − 11,529) = 9429 kN·cm.
TEST(ResistingContour, ConcreteAloneByHand) {
  const nbr::Section section{50, 20, 5, {2, 2}, 0};
  const plot::ContourCurve curve = plot::ResistingContour(section, C25(), 700, 72);
  ASSERT_EQ(curve.points.size(), 72u);
  const double fcd = 2.5 / 1.4;
  const double inclined = 700 / (0.9 * 0.85 * fcd * 20);
  EXPECT_NEAR(curve.points[0].Mx, 700 * (25 - inclined / 2), 1e-6);
  EXPECT_NEAR(curve.points[0].My, 0, 1e-9);
  EXPECT_NEAR(curve.points[0].Mx, 8533, 1);
  const nbr::UniaxialCapacities axes = nbr::UniaxialCapacitiesAt(section, C25(), 700);
  ASSERT_TRUE(axes.xx);
  EXPECT_NEAR(*axes.xx, 700 * (25 - 700 / (0.85 * fcd * 20) / 2), 1e-6);
  EXPECT_NEAR(*axes.xx, 9429, 1);
}

nbr::ColumnInput Column(double Mx, std::optional<double> My) {
  nbr::ColumnInput input;
  input.hx = 40;
  input.hy = 20;
  input.dl = 4;
  input.Nd = 600;
  input.Mx = Mx;
  input.My = My;
  input.materials.fckMPa = 25;
  input.materials.steel = "CA-50";
  input.layout = {2, 2};
  return input;
}

// A corner column: the demand as given, the first-order ellipse Nd·(1,5 + 0,03·h) in each
// direction (600·2,7 = 1620 along x, 600·2,1 = 1260 along y), the contour and the
// capacities on the axes.
TEST(SectionContourChart, CornerColumn) {
  const auto checked = nbr::Check(Column(4000, 3000.0), nbr::BarSize{{}, 16.0});
  const auto& check = std::get<nbr::CheckResult>(checked);
  const plot::ContourChart chart = plot::SectionContourChart(check, kComma);
  ASSERT_EQ(chart.curves.size(), 2u);
  EXPECT_EQ(chart.curves[0].points.size(), 72u);
  const auto& ellipse = chart.curves[1].points;
  EXPECT_NEAR(ellipse[0].Mx, 1620, 1e-9);
  EXPECT_NEAR(ellipse[24].My, 1260, 1e-9);
  ASSERT_FALSE(chart.marks.empty());
  EXPECT_EQ(chart.marks[0].at.Mx, 4000);
  EXPECT_EQ(chart.marks[0].at.My, 3000);
  EXPECT_TRUE(chart.marks[0].strong);
  EXPECT_EQ(chart.marks[0].legend, "Sd = (Mx; My) = (4000; 3000) kN·cm");
  ASSERT_EQ(chart.axisCapacities.size(), 1u);
  EXPECT_EQ(chart.axisCapacities[0].xx, *check.uniaxial.xx);
}

// Without My only direction x is checked: no ellipse, the demand on the x axis.
TEST(SectionContourChart, DirectionXAlone) {
  const auto checked = nbr::Check(Column(4000, std::nullopt), nbr::BarSize{{}, 16.0});
  const plot::ContourChart chart =
      plot::SectionContourChart(std::get<nbr::CheckResult>(checked), kComma);
  ASSERT_EQ(chart.curves.size(), 1u);
  EXPECT_EQ(chart.marks.size(), 1u);
  EXPECT_EQ(chart.marks[0].at.My, 0);
}

// By the approximate interaction its own curve is drawn, every point on
// (Mx/MRd,xx)^1,2 + (My/MRd,yy)^1,2 = 1.
TEST(SectionContourChart, ApproximateInteractionCurve) {
  nbr::ColumnInput input = Column(4000, 3000.0);
  input.interaction = nbr::Interaction::Approximate;
  const auto checked = nbr::Check(input, nbr::BarSize{{}, 16.0});
  const auto& check = std::get<nbr::CheckResult>(checked);
  const plot::ContourChart chart = plot::SectionContourChart(check, kComma);
  const auto curve = std::find_if(chart.curves.begin(), chart.curves.end(), [](const auto& c) {
    return c.line == plot::ContourLine::Dashed && c.legend.starts_with("interação aproximada");
  });
  ASSERT_NE(curve, chart.curves.end());
  for (const plot::MomentPoint& p : curve->points) {
    EXPECT_NEAR(std::pow(std::fabs(p.Mx) / *check.uniaxial.xx, 1.2) +
                    std::pow(std::fabs(p.My) / *check.uniaxial.yy, 1.2),
                1, 1e-9);
  }
}

// The worked anchor (C25, hx 50, hy 20, le 280 both ways, Nd 1000 kN, no moments):
// Mx,min,tot = 1000·(1,5 + 0,03·50) = 3000 kN·cm; My,min,tot = 2100 + 1849 = 3949 kN·cm
// by the approximate curvature. The topo and base demands are nil; the envelope governs.
TEST(MemberContourChart, WorkedAnchor) {
  const auto designed = nbr::DesignMemberColumn(testdata::AnchorMember());
  const auto& design = std::get<nbr::MemberDesignResult>(designed);
  ASSERT_TRUE(design.answer);
  const plot::ContourChart chart = plot::MemberContourChart(*design.answer, kComma);
  const auto ellipse = std::find_if(chart.curves.begin(), chart.curves.end(), [](const auto& c) {
    return c.legend.starts_with("envoltória mínima");
  });
  ASSERT_NE(ellipse, chart.curves.end());
  EXPECT_NEAR(ellipse->points[0].Mx, 3000, 1e-9);
  EXPECT_NEAR(ellipse->points[24].My, 3949, 1);
  // topo, base, intermediária (direction y has second order) and the envelope's point.
  ASSERT_EQ(chart.marks.size(), 4u);
  EXPECT_EQ(chart.marks[0].tag, "topo");
  EXPECT_EQ(chart.marks[0].at.Mx, 0);
  EXPECT_EQ(chart.marks[3].tag, "env.");
  EXPECT_TRUE(chart.marks[3].strong);
  EXPECT_FALSE(chart.marks[0].strong);
}

}  // namespace
