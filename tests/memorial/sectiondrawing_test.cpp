// The section is drawn as in the building's plan: hx across, hy up, the axes x to the
// right and y up from the centroid, a bar at +x, +y right of and above it, and the zone
// that Mx compresses against the face at +x.

#include "memorial/sectiondrawing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "memorial/sectionfigure.h"
#include "nbr/code/column.h"
#include "plot/textwidth.h"

namespace {

const memorial::TextWidth kMeasure = [](std::string_view text, double size, bool bold) {
  return plot::EstimatedTextWidth(text, size, bold);
};

struct PlanCase {
  const char* name;
  double hx, hy;
};

class SectionInPlan : public testing::TestWithParam<PlanCase> {};

template <typename T>
std::vector<T> All(const std::vector<plot::Primitive>& primitives) {
  std::vector<T> found;
  for (const plot::Primitive& primitive : primitives) {
    if (const auto* p = std::get_if<T>(&primitive)) found.push_back(*p);
  }
  return found;
}

std::optional<plot::Text> TextOf(const std::vector<plot::Primitive>& primitives,
                                 const std::string& content) {
  for (const plot::Text& text : All<plot::Text>(primitives)) {
    if (text.text == content) return text;
  }
  return std::nullopt;
}

TEST_P(SectionInPlan, HxAcrossHyUpAxesRightAndUp) {
  const PlanCase& c = GetParam();
  memorial::SectionFigure figure;
  figure.h = c.hx;
  figure.b = c.hy;
  figure.dl = 4;
  figure.d = c.hx - 4;
  figure.barDiameterMm = 16;
  // One bar right of and above the centroid, one left of and below it.
  figure.bars = {{c.hx / 2 - 4, c.hy / 2 - 4}, {-(c.hx / 2 - 4), -(c.hy / 2 - 4)}};
  figure.plane = memorial::FigurePlane{1, 0, c.hx / 4};  // Mx alone compresses +x
  figure.hxLabel = "hx = " + std::to_string(static_cast<int>(c.hx)) + " cm";
  figure.hyLabel = "hy = " + std::to_string(static_cast<int>(c.hy)) + " cm";
  figure.coverLabel = "d' = 4 cm";
  figure.depthLabel = "d";
  figure.neutralAxisLabel = "LN";
  std::vector<plot::Primitive> primitives;
  memorial::Sketch sketch(primitives);
  const memorial::Extent used = memorial::DrawSection(sketch, figure, {0, 0}, {400, 400}, kMeasure);
  ASSERT_GT(used.width, 0);

  // The outline: the one rectangle stroked 1.2 points, hx wide and hy tall.
  std::optional<plot::Rect> outline;
  for (const plot::Rect& rect : All<plot::Rect>(primitives)) {
    if (rect.stroke && rect.stroke->width == 1.2) outline = rect;
  }
  ASSERT_TRUE(outline);
  EXPECT_NEAR(outline->width / outline->height, c.hx / c.hy, 1e-9);
  const double left = outline->topLeft.x, top = outline->topLeft.y;
  const double right = left + outline->width, bottom = top + outline->height;
  const double midX = (left + right) / 2, midY = (top + bottom) / 2;

  // The bar at +x, +y lies right of and above the centroid (y runs down the page).
  const auto bars = All<plot::Circle>(primitives);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_GT(bars[0].centre.x, midX);
  EXPECT_LT(bars[0].centre.y, midY);
  EXPECT_LT(bars[1].centre.x, midX);
  EXPECT_GT(bars[1].centre.y, midY);

  // The axes' names: x past the right face at mid-height, y over the top face at mid-width.
  const auto x = TextOf(primitives, "x");
  const auto y = TextOf(primitives, "y");
  ASSERT_TRUE(x && y);
  EXPECT_GT(x->at.x, right);
  EXPECT_NEAR(x->at.y, midY, 4);
  EXPECT_LT(y->at.y, top);
  EXPECT_NEAR(y->at.x, midX, 1e-9);

  // The compressed zone, a quarter of hx deep, against the face at +x.
  std::optional<plot::Rect> zone;
  for (const plot::Rect& rect : All<plot::Rect>(primitives)) {
    if (rect.fill && !rect.stroke) zone = rect;
  }
  ASSERT_TRUE(zone);
  EXPECT_NEAR(zone->topLeft.x + zone->width, right, 1e-9);
  EXPECT_NEAR(zone->width, outline->width / 4, 1e-9);
  EXPECT_NEAR(zone->height, outline->height, 1e-9);

  // hx is dimensioned across under the section, hy upright on its left.
  const auto hx = TextOf(primitives, figure.hxLabel);
  const auto hy = TextOf(primitives, figure.hyLabel);
  ASSERT_TRUE(hx && hy);
  EXPECT_GT(hx->at.y, bottom);
  EXPECT_EQ(hx->direction, plot::Direction::Across);
  EXPECT_NEAR(hx->at.x, midX, 1e-9);
  EXPECT_LT(hy->at.x, left);
  EXPECT_EQ(hy->direction, plot::Direction::Up);
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionInPlan,
                         testing::Values(PlanCase{"Wide50x20", 50, 20},
                                         PlanCase{"Tall25x60", 25, 60},
                                         PlanCase{"Square40", 40, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// A section before its bars, d' not given: d' is not known, so neither it nor d is drawn,
// only hx and hy.
TEST(SectionOutline, WithoutBarsOrGivenDlDrawsNoDlNorD) {
  nbr::ColumnInput input;
  input.hx = 50;
  input.hy = 20;
  input.environmentalClass = 2;
  input.Nd = 1000;
  input.materials.fckMPa = 25;
  input.materials.steel = "CA-50";
  const auto column = nbr::PrepareColumn(input);
  ASSERT_TRUE(std::holds_alternative<nbr::PreparedColumn>(column));
  const memorial::SectionFigure figure =
      memorial::OutlineFigureOf(std::get<nbr::PreparedColumn>(column), {",", "."});
  std::vector<plot::Primitive> primitives;
  memorial::Sketch sketch(primitives);
  ASSERT_GT(memorial::DrawSection(sketch, figure, {0, 0}, {400, 400}, kMeasure).width, 0);
  EXPECT_TRUE(TextOf(primitives, "hx = 50 cm"));
  for (const plot::Text& text : All<plot::Text>(primitives)) {
    EXPECT_NE(text.text.rfind("d", 0), 0u) << text.text;
  }
}

}  // namespace
