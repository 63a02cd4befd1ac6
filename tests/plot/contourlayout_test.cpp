/*
 * Tests plot::LayOutContour, which turns a ContourChart into a Drawing of typed primitives on a
 * page. The chart holds closed capacity curves, axis capacities, marks and a caption. The helpers
 * pick primitives of one type and role out of the drawing, find its single frame, estimate each
 * text's box the way the layout measures text, and test boxes for overlap and points for
 * containment. Sample builds a chart from a 72-point circle with a chosen number of marks, and the
 * parameterised cases run it at several radii, mark counts and page sizes. Two fixed tests check
 * where the capacity bars stand and how tick labels are written.
 */
#include "plot/contourlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plot/textwidth.h"

namespace {

using plot::Drawing;
using plot::Role;

// A comma for decimals; the tick label test at the end expects commas and no '.' in any tick label
// made with it.
const modRun::NumberFormat kComma{",", "."};

// Keeps, in drawing order, every primitive holding the Shape alternative of the Primitive variant,
// filtered by role when one is given; with no role every Shape is kept. The order matters because
// tests index the result, e.g. bars[0].
template <typename Shape>
std::vector<Shape> All(const Drawing& drawing, std::optional<Role> role = std::nullopt) {
  std::vector<Shape> found;
  for (const plot::Primitive& p : drawing.primitives) {
    if (const Shape* shape = std::get_if<Shape>(&p)) {
      if (!role || shape->role == *role) found.push_back(*shape);
    }
  }
  return found;
}

struct Box {
  double left, top, right, bottom;
};

// Records a failure unless there is exactly one Frame rectangle. With none it returns an all-zero
// box so the test can go on; with several it uses the first. y grows down the page, so top is less
// than bottom.
Box FrameOf(const Drawing& drawing) {
  const std::vector<plot::Rect> frames = All<plot::Rect>(drawing, Role::Frame);
  EXPECT_EQ(frames.size(), 1u);
  if (frames.empty()) return {};
  const plot::Rect& f = frames.front();
  return {f.topLeft.x, f.topLeft.y, f.topLeft.x + f.width, f.topLeft.y + f.height};
}

// Approximates a text's extent with plot::EstimatedTextWidth, an ascent of 0,76 and a descent of
// 0,24 of the font size. The anchor shifts the start: a 100-wide Middle text at x = 200 spans 150
// to 250. A text not drawn Across is turned: its width runs up the page from the anchor, with the
// ascent to the left.
Box TextBox(const plot::Text& text) {
  const double width = plot::EstimatedTextWidth(text.text, text.size, text.bold);
  const double start = text.anchor == plot::Anchor::Start    ? 0
                       : text.anchor == plot::Anchor::Middle ? -width / 2
                                                             : -width;
  const double ascent = 0.76 * text.size, descent = 0.24 * text.size;
  if (text.direction == plot::Direction::Across) {
    return {text.at.x + start, text.at.y - ascent, text.at.x + start + width, text.at.y + descent};
  }
  return {text.at.x - ascent, text.at.y - start - width, text.at.x + descent, text.at.y - start};
}

// Boxes count as overlapping only when each reaches more than 0,5 into the other on both axes, so
// texts set edge to edge pass.
bool Overlap(const Box& a, const Box& b) {
  constexpr double kTouch = 0.5;
  return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
         b.top < a.bottom - kTouch;
}

// Inclusive, with a 1e-6 slack, so a point that floating arithmetic puts exactly on the frame's
// edge still counts as inside.
bool Inside(const Box& box, plot::Point p) {
  constexpr double kSlack = 1e-6;
  return p.x >= box.left - kSlack && p.x <= box.right + kSlack && p.y >= box.top - kSlack &&
         p.y <= box.bottom + kSlack;
}

plot::ContourCurve Circle(double radius, const std::string& legend) {
  plot::ContourCurve curve{legend, {0x1F, 0x4E, 0x8C}, plot::ContourLine::Solid, 2, {}};
  // 72 points at 5° steps from (radius, 0). The first point is not repeated at the end, so the
  // closed drawn curve that OneScaleForBothAxes expects has to be closed by the layout.
  for (int i = 0; i < 72; ++i) {
    const double t = 2 * std::numbers::pi * i / 72;
    curve.points.push_back({radius * std::cos(t), radius * std::sin(t)});
  }
  return curve;
}

// Every mark sits at (0,3·R, 0,2·R + 0,01·R·i), inside the circle and only 1% of R apart, so their
// labels crowd one spot. Tags cycle through four values, and only mark 0 gets true in the last
// field. The axis capacities are 1,1·R on both axes, as CapacityBarsAtTheirMoments relies on.
plot::ContourChart Sample(double radius, int marks) {
  plot::ContourChart chart;
  chart.curves.push_back(Circle(radius, "contorno resistente a Nd = 700 kN"));
  chart.axisCapacities.push_back(
      {1.1 * radius, 1.1 * radius, "MRd,xx e MRd,yy", {0x2E, 0x7D, 0x32}});
  const char* tags[] = {"topo", "base", "int.", "env."};
  for (int i = 0; i < marks; ++i) {
    chart.marks.push_back({{0.3 * radius, 0.2 * radius + 0.01 * radius * i},
                           tags[i % 4],
                           std::string(tags[i % 4]) + ": (3000; 2000) kN·cm",
                           {0xC0, 0, 0},
                           i == 0});
  }
  chart.caption.push_back(
      "Diagrama retangular: nos planos inclinados a tensão é 0,9·αc·fcd (17.2.2 e), e o contorno "
      "recua logo que o plano sai dos eixos.");
  return chart;
}

// One parameter set: the radius of the sample circle, the number of marks (0 to 4 in the cases
// below) and the page size asked for; name becomes the test's suffix.
struct PageCase {
  const char* name;
  double radius;  // kN·cm
  int marks;
  plot::Size page;
};

class ContourPages : public testing::TestWithParam<PageCase> {};

// A circle of capacity is drawn round: one scale for both axes.
TEST_P(ContourPages, OneScaleForBothAxes) {
  const PageCase& c = GetParam();
  const Drawing drawing = plot::LayOutContour(Sample(c.radius, c.marks), kComma, c.page);
  const auto curves = All<plot::Polyline>(drawing, Role::Curve);
  ASSERT_EQ(curves.size(), 1u);
  // Bounding box of the drawn curve in page units. A circle drawn on one scale has equal width and
  // height, within a relative 1e-9.
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  for (const plot::Point& p : curves.front().points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  EXPECT_NEAR(right - left, bottom - top, 1e-9 * (right - left));
  // Closed: the last point is the first.
  EXPECT_DOUBLE_EQ(curves.front().points.front().x, curves.front().points.back().x);
  EXPECT_DOUBLE_EQ(curves.front().points.front().y, curves.front().points.back().y);
}

// The curve, the capacities and every mark lie in the frame; the texts do not run into
// each other, and the page is at least as large as asked.
TEST_P(ContourPages, EverythingInsideAndNoTextOverlaps) {
  const PageCase& c = GetParam();
  const Drawing drawing = plot::LayOutContour(Sample(c.radius, c.marks), kComma, c.page);
  // The width may grow past the page asked for and must reach at least plot::kMinimumContourWidth;
  // the height need only reach the page's.
  EXPECT_GE(drawing.width, std::max(c.page.width, plot::kMinimumContourWidth));
  EXPECT_GE(drawing.height, c.page.height);
  const Box frame = FrameOf(drawing);
  for (const auto& curve : All<plot::Polyline>(drawing, Role::Curve)) {
    for (const plot::Point& p : curve.points) EXPECT_TRUE(Inside(frame, p));
  }
  for (const auto& dot : All<plot::Circle>(drawing, Role::DesignPoint)) {
    EXPECT_TRUE(Inside(frame, dot.centre));
  }
  for (const auto& bar : All<plot::Line>(drawing, Role::Guide)) {
    EXPECT_TRUE(Inside(frame, bar.from));
    EXPECT_TRUE(Inside(frame, bar.to));
  }
  std::vector<plot::Text> texts;
  for (const plot::Text& t : All<plot::Text>(drawing)) {
    // Halo texts are left out: in the layout tests a halo is a copy drawn at its label's own
    // position, so it would always overlap it.
    if (t.role != Role::Halo) texts.push_back(t);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Box a = TextBox(texts[i]);
    // Left, right and bottom are bounded with the same 0,5 tolerance as Overlap; the top edge is
    // not checked here.
    EXPECT_GE(a.left, -0.5) << texts[i].text;
    EXPECT_LE(a.right, drawing.width + 0.5) << texts[i].text;
    EXPECT_LE(a.bottom, drawing.height + 0.5) << texts[i].text;
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(Overlap(a, TextBox(texts[j])))
          << "\"" << texts[i].text << "\" and \"" << texts[j].text << "\"";
    }
  }
  // Every mark's tag and legend are there.
  EXPECT_EQ(All<plot::Text>(drawing, Role::DesignLabel).size(), static_cast<std::size_t>(c.marks));
  EXPECT_EQ(All<plot::Circle>(drawing, Role::DesignPoint).size(),
            static_cast<std::size_t>(c.marks));
}

// Radii from 40 to 2,5e6 kN·cm try the scaling at both ends. SmallWindow and TallNarrow ask for
// narrow pages, which the test above allows to be widened to the minimum width.
const PageCase kPageCases[] = {
    {"FilePage", 9000, 4, {960, 700}},  {"SmallWindow", 9000, 4, {300, 260}},
    {"TallNarrow", 250, 2, {360, 900}}, {"LargeMoments", 2.5e6, 3, {640, 420}},
    {"NoMarks", 40, 0, {480, 480}},
};

// Each instance takes the case's name field as its suffix.
INSTANTIATE_TEST_SUITE_P(Pages, ContourPages, testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The capacity bars stand across the axes at ±MRd,xx and ±MRd,yy, on the plot's scale:
// for a circle of radius R the bars lie 1,1·R from the origin, 1,1 times the circle's
// half width.
TEST(ContourLayout, CapacityBarsAtTheirMoments) {
  const Drawing drawing = plot::LayOutContour(Sample(5000, 1), kComma, {600, 600});
  const auto bars = All<plot::Line>(drawing, Role::Guide);
  // Four bars, at plus and minus each of the two axis capacities.
  ASSERT_EQ(bars.size(), 4u);
  const auto curve = All<plot::Polyline>(drawing, Role::Curve).front();
  double left = 1e300, right = -1e300;
  for (const plot::Point& p : curve.points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  // The circle is centred on (0, 0), so the curve's horizontal middle is the origin on the page
  // and half its width is R on the page's scale; with R = 5000 the bar must stand 1,1 times that
  // half width right of the origin.
  const double originX = (left + right) / 2;
  const double radius = (right - left) / 2;
  // The first pair crosses the Mx axis at +1,1·R: a vertical bar.
  EXPECT_NEAR(bars[0].from.x, bars[0].to.x, 1e-9);
  // The tolerance is relative to the radius in page units, so it scales with the plot.
  EXPECT_NEAR(bars[0].from.x - originX, 1.1 * radius, 1e-6 * radius);
}

// Tick labels in the user's notation: a decimal comma for small moments.
TEST(ContourLayout, TickLabelsInTheUsersNotation) {
  // A radius of 0,8 keeps every moment below one, so the labels need decimals; with no marks there
  // are no mark labels in the drawing.
  const Drawing drawing = plot::LayOutContour(Sample(0.8, 0), kComma, {480, 480});
  bool comma = false;
  for (const auto& t : All<plot::Text>(drawing, Role::NTickLabel)) {
    comma = comma || t.text.find(',') != std::string::npos;
    // No point may appear, neither as decimal nor as grouping separator.
    EXPECT_EQ(t.text.find('.'), std::string::npos) << t.text;
  }
  EXPECT_TRUE(comma);
}

}  // namespace
