/*
 * Tests plot::LayOut, which places a Chart of N–M curves split into domain segments on a page as a
 * Drawing of typed primitives with roles. The chart may also carry a design point, a capacity
 * mark, a title and a legend. The helpers select primitives by type and role, measure texts as the
 * layout does, read tick labels back with the format's decimal separator and take the data's range
 * from the chart. The Layouts suite runs every check over testdata charts, number formats and
 * pages from 120×90 to 1800×1300. DesignLabel and CapacityBeside move the design point to test
 * label placement; single tests cover legends, halos, non-finite points and axis titles.
 */
#include "plot/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "nbr/material/materials.h"
#include "plot/appendpoint.h"
#include "plot/nbrcurve.h"
#include "plot/textwidth.h"
#include "tests/common/samplecharts.h"

namespace {

using plot::Drawing;
using plot::Role;

struct LayoutCase {
  std::string name;
  // Called with the case's format each time Layouts::chart() runs; Small ignores it.
  std::function<plot::Chart(const modRun::NumberFormat&)> chart;
  modRun::NumberFormat format;
  plot::Size page;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

struct Box {
  double left, top, right, bottom;
};

// Overlap only past a 0,5 margin on both axes, so texts that just touch are allowed.
bool Overlap(const Box& a, const Box& b) {
  constexpr double kTouch = 0.5;
  return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
         b.top < a.bottom - kTouch;
}

// The room a text takes by the layout's own measure: ascent 0.76 em above the baseline,
// descent 0.24 em below; turned texts have their ascent to the left.
Box BoxOf(const plot::Text& text) {
  // Same measure as the layout's: the anchor shifts the start by 0, half or all of the estimated
  // width.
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

// Every primitive of type Shape in drawing order, narrowed to one role when one is given; tests
// index the result and rely on that order.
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

Box FrameOf(const Drawing& drawing) {
  // Records a failure unless exactly one Frame is drawn, then returns its box (all zero if there
  // is none).
  const std::vector<plot::Rect> frames = All<plot::Rect>(drawing, Role::Frame);
  EXPECT_EQ(frames.size(), 1u);
  if (frames.empty()) return {};
  const plot::Rect& f = frames.front();
  return {f.topLeft.x, f.topLeft.y, f.topLeft.x + f.width, f.topLeft.y + f.height};
}

bool Inside(const Box& box, plot::Point p) {
  // A 1e-6 slack lets points computed onto the frame's edge count as inside.
  constexpr double kSlack = 1e-6;
  return p.x >= box.left - kSlack && p.x <= box.right + kSlack && p.y >= box.top - kSlack &&
         p.y <= box.bottom + kSlack;
}

// A tick label read back by the format's decimal separator.
double ValueOf(const std::string& label, const modRun::NumberFormat& format) {
  // Only the first decimal separator becomes '.', and stod must use the whole label: "-0,5" with a
  // comma format reads −0,5. A grouping separator, such as kFrench's narrow space, stops stod
  // early and fails the length check. A label with no leading number makes stod throw.
  std::string plain = label;
  const std::size_t decimal = plain.find(format.decimal);
  if (decimal != std::string::npos) plain.replace(decimal, format.decimal.size(), ".");
  std::size_t used = 0;
  const double value = std::stod(plain, &used);
  EXPECT_EQ(used, plain.size()) << label;
  return value;
}

// All four ends start at zero, so the range always takes in the origin, as the ticks and the frame
// must.
struct DataRange {
  double nLow = 0, nHigh = 0, mLow = 0, mHigh = 0;
};

DataRange RangeOf(const plot::Chart& chart) {
  DataRange r;
  const auto take = [&](double N, double M) {
    r.nLow = std::min(r.nLow, N);
    r.nHigh = std::max(r.nHigh, N);
    r.mLow = std::min(r.mLow, M);
    r.mHigh = std::max(r.mHigh, M);
  };
  for (const plot::Curve& c : chart.curves) {
    for (const plot::Segment& s : c.segments) {
      for (const plot::ChartPoint& p : s.points) take(p.N, p.M);
    }
  }
  // The design point counts as data, so the axes have to reach it even when it lies outside the
  // curve.
  if (chart.design) take(chart.design->Nd, chart.design->MRd);
  return r;
}

// 1, 2 or 5 times a power of ten.
bool IsOneTwoFive(double step) {
  // Divides out the power of ten at or below the step. The 1e-9 keeps exact powers such as 1000,
  // whose log10 may fall a hair under 3, from losing a decade. For 0,2: log10 is −0,699, floor −1,
  // mantissa 2.
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  for (const double allowed : {1.0, 2.0, 5.0}) {
    if (std::fabs(mantissa - allowed) < 1e-6) return true;
  }
  return false;
}

// Ticks must be evenly spaced by a 1-2-5 step and cover the range without overshooting either end
// by a whole step. For data 0 to 930 with step 200, only 0 to 1000 passes. At least two ticks are
// needed to find the step.
void ExpectTicksCover(const std::vector<double>& ticks, double low, double high, const char* axis) {
  ASSERT_GE(ticks.size(), 2u) << axis;
  // The step comes from the first pair; the loop holds every other gap to it within a relative
  // 1e-6.
  const double step = ticks[1] - ticks[0];
  EXPECT_TRUE(IsOneTwoFive(step)) << axis << " step " << step;
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i] - ticks[i - 1], step, step * 1e-6) << axis << " tick " << i;
  }
  EXPECT_LE(ticks.front(), low) << axis;
  EXPECT_GE(ticks.back(), high) << axis;
  // Covering, but not by more than a step on either side.
  EXPECT_GT(ticks.front(), low - step) << axis;
  EXPECT_LT(ticks.back(), high + step) << axis;
}

class Layouts : public testing::TestWithParam<LayoutCase> {
 protected:
  // Each call builds the chart and lays it out again; tests keep one Drawing and call chart()
  // again only to read the input data.
  plot::Chart chart() const { return GetParam().chart(GetParam().format); }
  Drawing drawing() const { return plot::LayOut(chart(), GetParam().format, GetParam().page); }
};

TEST_P(Layouts, TicksCoverTheDataInStepsOfOneTwoOrFiveTimesAPowerOfTen) {
  const Drawing d = drawing();
  const DataRange range = RangeOf(chart());
  std::vector<double> nTicks, mTicks;
  // Labels are read in drawing order, which ExpectTicksCover takes to be ascending.
  for (const plot::Text& t : All<plot::Text>(d, Role::NTickLabel)) {
    nTicks.push_back(ValueOf(t.text, GetParam().format));
  }
  for (const plot::Text& t : All<plot::Text>(d, Role::MTickLabel)) {
    mTicks.push_back(ValueOf(t.text, GetParam().format));
  }
  ExpectTicksCover(nTicks, range.nLow, range.nHigh, "N");
  ExpectTicksCover(mTicks, range.mLow, range.mHigh, "M");
}

// Tick labels sit under their tick marks, in order; the label "0" on each axis lies
// within the frame, so the origin is in view.
TEST_P(Layouts, TicksAreInOrderAndTheOriginIsInsideTheFrame) {
  const Drawing d = drawing();
  const Box frame = FrameOf(d);
  const std::vector<plot::Text> n = All<plot::Text>(d, Role::NTickLabel);
  const std::vector<plot::Text> m = All<plot::Text>(d, Role::MTickLabel);
  ASSERT_FALSE(n.empty());
  ASSERT_FALSE(m.empty());
  // The first and last N labels stand at the frame's left and right edges, so the N axis spans
  // exactly the tick range.
  EXPECT_NEAR(n.front().at.x, frame.left, 1e-6);
  EXPECT_NEAR(n.back().at.x, frame.right, 1e-6);
  for (std::size_t i = 1; i < n.size(); ++i) EXPECT_GT(n[i].at.x, n[i - 1].at.x);
  // M grows up the page, so each later M label has a smaller y.
  for (std::size_t i = 1; i < m.size(); ++i) EXPECT_LT(m[i].at.y, m[i - 1].at.y);
  const auto zero = [&](const std::vector<plot::Text>& labels) {
    return std::find_if(labels.begin(), labels.end(), [](const plot::Text& t) {
      // An exact compare is enough, since "0" and "-0" both read as zero.
      return ValueOf(t.text, GetParam().format) == 0;
    });
  };
  ASSERT_NE(zero(n), n.end());
  ASSERT_NE(zero(m), m.end());
  EXPECT_GE(zero(n)->at.x, frame.left);
  EXPECT_LE(zero(n)->at.x, frame.right);
  // The M label's y is moved up by 4 before the compare, so a label whose baseline lies up to 4
  // below the frame's bottom still passes.
  EXPECT_GE(zero(m)->at.y - 4, frame.top);
  EXPECT_LE(zero(m)->at.y - 4, frame.bottom);
}

TEST_P(Layouts, EveryCurvePointAndTheDesignPointLieInTheFrame) {
  const Drawing d = drawing();
  const Box frame = FrameOf(d);
  std::size_t points = 0;
  for (const plot::Polyline& curve : All<plot::Polyline>(d, Role::Curve)) {
    for (const plot::Point& p : curve.points) {
      EXPECT_TRUE(Inside(frame, p)) << p.x << ", " << p.y;
      ++points;
    }
  }
  // Drawn points may outnumber data points, e.g. a joint repeated where one segment starts at the
  // end of the one before.
  std::size_t expected = 0;
  for (const plot::Curve& c : chart().curves) {
    for (const plot::Segment& s : c.segments) expected += s.points.size();
  }
  EXPECT_GE(points, expected);
  const std::vector<plot::Circle> design = All<plot::Circle>(d, Role::DesignPoint);
  // Exactly one design dot when the chart has a design point, none otherwise.
  EXPECT_EQ(design.size(), chart().design ? 1u : 0u);
  for (const plot::Circle& c : design) EXPECT_TRUE(Inside(frame, c.centre));
  for (const plot::Text& label : All<plot::Text>(d, Role::DesignLabel)) {
    const Box box = BoxOf(label);
    // The box's top-left and bottom-right corners both in the frame put the whole label inside it.
    EXPECT_TRUE(Inside(frame, {box.left, box.top}) && Inside(frame, {box.right, box.bottom}))
        << label.text;
  }
}

// Texts stay on the page and out of each other's way; only the design label lies on
// its own halo.
TEST_P(Layouts, TextsStayOnThePageAndApart) {
  const Drawing d = drawing();
  const std::vector<plot::Text> texts = All<plot::Text>(d);
  for (const plot::Text& t : texts) {
    const Box box = BoxOf(t);
    EXPECT_GE(box.left, 0) << t.text;
    EXPECT_GE(box.top, 0) << t.text;
    EXPECT_LE(box.right, d.width) << t.text;
    EXPECT_LE(box.bottom, d.height) << t.text;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // A pair with a halo is skipped, since a halo lies under its own label by design.
      if (texts[i].role == Role::Halo || texts[j].role == Role::Halo) continue;
      EXPECT_FALSE(Overlap(BoxOf(texts[i]), BoxOf(texts[j])))
          << "\"" << texts[i].text << "\" and \"" << texts[j].text << "\"";
    }
  }
}

// Numbers read in the user's notation: digits, a leading minus and the format's own
// decimal separator, never the other one.
TEST_P(Layouts, TickLabelsUseTheFormatsDecimalSeparator) {
  // Tick labels must never hold the separator that the format does not use for decimals.
  const std::string other = GetParam().format.decimal == "," ? "." : ",";
  for (const plot::Text& t : All<plot::Text>(drawing())) {
    if (t.role != Role::NTickLabel && t.role != Role::MTickLabel) continue;
    EXPECT_EQ(t.text.find(other), std::string::npos) << t.text;
    // Only digits, '-' and the decimal separator are allowed, so grouping separators never appear
    // in tick labels, not even kFrench's narrow space.
    EXPECT_EQ(t.text.find_first_not_of("-0123456789" + GetParam().format.decimal),
              std::string::npos)
        << t.text;
  }
}

TEST_P(Layouts, DrawingIsAtLeastThePage) {
  const Drawing d = drawing();
  EXPECT_GE(d.width, GetParam().page.width);
  EXPECT_GE(d.height, GetParam().page.height);
  // Exactly one Background, covering the whole drawing even when the drawing outgrows the page.
  const std::vector<plot::Rect> background = All<plot::Rect>(d, Role::Background);
  ASSERT_EQ(background.size(), 1u);
  EXPECT_DOUBLE_EQ(background[0].width, d.width);
  EXPECT_DOUBLE_EQ(background[0].height, d.height);
}

plot::Chart Section(const modRun::NumberFormat& f) { return testdata::Section20x45Chart(f); }
plot::Chart NoDesign(const modRun::NumberFormat& f) {
  return testdata::Section20x45Chart(f, false);
}
plot::Chart Small(const modRun::NumberFormat&) { return testdata::SmallNumbersChart(); }
// The same chart with an empty title, to lay it out without a title line.
plot::Chart Untitled(const modRun::NumberFormat& f) {
  plot::Chart chart = testdata::Section20x45Chart(f);
  chart.title.clear();
  return chart;
}

// A comma for decimals and U+202F, the narrow no-break space, as its other separator.
const modRun::NumberFormat kFrench{",", "\u202F"};

// The cases vary the page from 120×90 to 1800×1300, including the wide and low 1400×380, and
// switch between comma, point and narrow-space formats.
INSTANTIATE_TEST_SUITE_P(
    Charts, Layouts,
    testing::Values(
        LayoutCase{"ToolPageComma", Section, testdata::kCommaFormat, {960, 700}},
        LayoutCase{"ToolPagePoint", Section, testdata::kPointFormat, {960, 700}},
        LayoutCase{"WithoutDesignPoint", NoDesign, testdata::kCommaFormat, {960, 700}},
        LayoutCase{"SmallWindow", Section, testdata::kCommaFormat, {420, 320}},
        LayoutCase{"TinyWindow", Section, testdata::kPointFormat, {120, 90}},
        LayoutCase{"LargePage", Section, testdata::kCommaFormat, {1800, 1300}},
        LayoutCase{"WideAndLow", Section, testdata::kCommaFormat, {1400, 380}},
        LayoutCase{"TwoCurves", testdata::TwoCurveChart, kFrench, {960, 700}},
        LayoutCase{"TwoCurvesSmall", testdata::TwoCurveChart, testdata::kPointFormat, {500, 420}},
        LayoutCase{"SmallNumbersComma", Small, testdata::kCommaFormat, {640, 480}},
        LayoutCase{"SmallNumbersPoint", Small, testdata::kPointFormat, {640, 480}},
        LayoutCase{
            "BothSignsDesignOutside", testdata::BothSignsChart, testdata::kCommaFormat, {800, 600}},
        LayoutCase{"Untitled", Untitled, testdata::kCommaFormat, {800, 600}}),
    [](const auto& info) { return info.param.name; });

TEST(Layout, TwoCurvesGetDistinctStylesAndLegendEntriesOfTheirOwn) {
  const plot::Chart chart = testdata::TwoCurveChart(testdata::kCommaFormat);
  const Drawing d = plot::LayOut(chart, testdata::kCommaFormat, {960, 700});
  const std::vector<plot::Polyline> curves = All<plot::Polyline>(d, Role::Curve);
  // One polyline per segment, so the first curve's polylines are the first `first` entries and the
  // second's follow.
  const std::size_t first = chart.curves[0].segments.size();
  ASSERT_EQ(curves.size(), first + chart.curves[1].segments.size());
  const auto styleOf = [](const plot::Polyline& p) {
    return std::make_pair(p.stroke.width, p.stroke.dash);
  };
  for (std::size_t i = 0; i < curves.size(); ++i) {
    // One style per curve, shared by its segments, different from the other curve's.
    EXPECT_EQ(styleOf(curves[i]), styleOf(curves[i < first ? 0 : first])) << i;
  }
  EXPECT_NE(styleOf(curves[0]), styleOf(curves[first]));

  std::vector<std::string> legend;
  for (const plot::Text& t : All<plot::Text>(d, Role::Legend)) legend.push_back(t.text);
  // Each curve's name ends in ':' and comes before its domains; the design point's entry comes
  // last.
  const std::vector<std::string> expected{
      "passos de 0,1 cm:", "domínio 2",  "domínios 3 e 4", "domínios 4a e 5",
      "modelo completo:",  "domínio 1",  "domínio 2",      "domínio 3",
      "domínio 4",         "domínio 4a", "domínio 5",      "ponto de cálculo (Nd, MRd)"};
  EXPECT_EQ(legend, expected);
  // Each sample is drawn in its curve's dash: solid for the first, dashed for the second.
  const std::vector<plot::Line> samples = All<plot::Line>(d, Role::Legend);
  // Nine samples, for three domains of the first curve and six of the second; curve names and the
  // design entry get no Line sample.
  ASSERT_EQ(samples.size(), 9u);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].stroke.dash, curves[i < 3 ? 0 : first].stroke.dash) << i;
  }
}

// Curve names stand in a column of their own: no sample starts left of the widest
// name's end, on wrapped rows too, and each row's samples start at the same x.
TEST(Layout, NamedCurvesLineTheirSamplesUpAfterTheNames) {
  for (const plot::Size page : {plot::Size{960, 700}, plot::Size{500, 420}}) {
    const Drawing d =
        plot::LayOut(testdata::TwoCurveChart(testdata::kCommaFormat), testdata::kCommaFormat, page);
    double namesEnd = 0;
    for (const plot::Text& t : All<plot::Text>(d, Role::Legend)) {
      // Names are the legend texts ending in ':'; the right edge of the widest one bounds the name
      // column.
      if (t.text.back() == ':') namesEnd = std::max(namesEnd, BoxOf(t).right);
    }
    ASSERT_GT(namesEnd, 0);
    std::map<double, double> rowStart;  // by baseline
    for (const plot::Primitive& p : d.primitives) {
      const plot::Line* sample = std::get_if<plot::Line>(&p);
      const plot::Circle* dot = std::get_if<plot::Circle>(&p);
      double x = 0, y = 0;
      if (sample && sample->role == Role::Legend) {
        x = sample->from.x, y = sample->from.y;
      } else if (dot && dot->role == Role::Legend) {
        // A legend dot is set on a line sample's footing by taking its left edge less 9, so both
        // kinds are compared at one x.
        x = dot->centre.x - dot->radius - 9, y = dot->centre.y;
      } else {
        continue;
      }
      EXPECT_GT(x, namesEnd) << page.width;
      // try_emplace keeps the first x found on each baseline. Rows are keyed by exact y, so
      // samples of one row must share y exactly.
      rowStart.try_emplace(y, x);
    }
    // At least three rows, so there are wrapped rows to compare.
    ASSERT_GE(rowStart.size(), 3u);
    for (const auto& [y, x] : rowStart) {
      // Every row must start at the same x as the first row.
      EXPECT_NEAR(x, rowStart.begin()->second, 1e-6) << "row at " << y << ", page " << page.width;
    }
  }
}

TEST(Layout, OneCurveNeedsNoCurveNameInTheLegend) {
  const Drawing d = plot::LayOut(testdata::Section20x45Chart(testdata::kCommaFormat),
                                 testdata::kCommaFormat, {960, 700});
  std::vector<std::string> legend;
  for (const plot::Text& t : All<plot::Text>(d, Role::Legend)) legend.push_back(t.text);
  // With one curve the legend lists only domains and the design point, with no name ending in ':'.
  EXPECT_EQ(legend, (std::vector<std::string>{"domínio 2", "domínios 3 e 4", "domínios 4a e 5",
                                              "ponto de cálculo (Nd, MRd)"}));
}

// Consecutive domains of a curve meet: each segment starts where the one before ended.
TEST(Layout, TheCurveHasNoGapsBetweenDomains) {
  const Drawing d = plot::LayOut(testdata::Section20x45Chart(testdata::kCommaFormat),
                                 testdata::kCommaFormat, {960, 700});
  const std::vector<plot::Polyline> curves = All<plot::Polyline>(d, Role::Curve);
  // One polyline for each of the scan's three domains.
  ASSERT_EQ(curves.size(), 3u);
  for (std::size_t i = 1; i < curves.size(); ++i) {
    EXPECT_DOUBLE_EQ(curves[i].points.front().x, curves[i - 1].points.back().x);
    EXPECT_DOUBLE_EQ(curves[i].points.front().y, curves[i - 1].points.back().y);
  }
}

TEST(Layout, TheHaloIsAWhiteOutlinedCopyDrawnJustBeneathTheDesignLabel) {
  const Drawing d = plot::LayOut(testdata::Section20x45Chart(testdata::kCommaFormat),
                                 testdata::kCommaFormat, {960, 700});
  const auto& p = d.primitives;
  const auto label = std::find_if(p.begin(), p.end(), [](const plot::Primitive& x) {
    const auto* t = std::get_if<plot::Text>(&x);
    return t && t->role == Role::DesignLabel;
  });
  ASSERT_NE(label, p.end());
  // The halo must come right before the label in the primitives, so it is painted first and the
  // label goes over it.
  ASSERT_NE(label, p.begin());
  const auto* halo = std::get_if<plot::Text>(&*(label - 1));
  ASSERT_NE(halo, nullptr);
  const auto& text = std::get<plot::Text>(*label);
  EXPECT_EQ(halo->role, Role::Halo);
  EXPECT_EQ(halo->text, text.text);
  EXPECT_EQ(halo->text, "Nd = 700 kN; MRd = 9668 kN·cm");
  EXPECT_DOUBLE_EQ(halo->at.x, text.at.x);
  EXPECT_DOUBLE_EQ(halo->at.y, text.at.y);
  EXPECT_EQ(halo->anchor, text.anchor);
  EXPECT_EQ(halo->colour, plot::kWhite);
  ASSERT_TRUE(halo->outline);
  EXPECT_EQ(halo->outline->colour, plot::kWhite);
  EXPECT_GT(halo->outline->width, 0);
  // Only the halo has an outline; the label itself is drawn plain.
  EXPECT_FALSE(text.outline);
}

// Whether a straight piece enters a box, found by walking it in small steps: a check
// apart from the layout's own clipping.
bool PieceEnters(plot::Point a, plot::Point b, const Box& box) {
  // Samples the piece every 0,25 units or less, ends included; a 1-unit piece gets 4 steps and 5
  // samples. Strict comparisons mean a piece that only runs along the box's edge does not count.
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.25)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const plot::Point p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    if (p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom) return true;
  }
  return false;
}

// The curve of 4 φ 12,5 mm in 20 × 50 cm of C25 and CA-50 by the full model, as the
// design dialog and the memorial draw it.
plot::Chart DesignedColumnChart(const modRun::NumberFormat&) {
  nbr::MaterialChoices choices;
  choices.fckMPa = 25;
  choices.steel = "CA-50";
  // BuildMaterials returns a variant. std::get throws std::bad_variant_access if it holds
  // something other than nbr::Materials, which ends the test with an error.
  const auto materials = nbr::BuildMaterials(choices);
  plot::Chart chart;
  chart.title.clear();
  chart.curves.push_back(
      plot::NbrCurve({50, 20, 5, {2, 2}, 1.2271846303085130}, std::get<nbr::Materials>(materials)));
  // A default design point; each DesignLabel case overwrites its values and label.
  chart.design = plot::DesignPoint{};
  return chart;
}

struct LabelCase {
  std::string name;
  std::function<plot::Chart(const modRun::NumberFormat&)> chart;
  std::size_t pointIndex;  // which point of the curve carries the label, in % of its points
  plot::Size page;
  double momentShare = 1;  // below 1 the point lies inside the curve, as an unmet Md does
  std::optional<plot::ChartPoint> point = std::nullopt;  // a point given outright instead
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class DesignLabel : public testing::TestWithParam<LabelCase> {};

// Wherever the point sits on the curve (on the rising branch, at the peak, on the
// falling one, near the ends) or inside it, its label keeps off the curve, the guides
// and the point, and stays in the frame.
TEST_P(DesignLabel, KeepsOffTheCurveTheGuidesAndThePoint) {
  plot::Chart chart = GetParam().chart(testdata::kCommaFormat);
  std::vector<plot::ChartPoint> along;
  for (const plot::Segment& s : chart.curves.front().segments) {
    along.insert(along.end(), s.points.begin(), s.points.end());
  }
  ASSERT_GT(along.size(), 20u);
  // pointIndex is a percentage of the curve's combined points: with 201 points, 55 picks index
  // 55·200/100 = 110. The integer division rounds down; 0 and 100 give the two ends. A point given
  // outright in the case replaces it.
  const plot::ChartPoint at =
      GetParam().point.value_or(along[GetParam().pointIndex * (along.size() - 1) / 100]);
  chart.design->Nd = at.N;
  // A share below 1 pulls the moment towards the N axis, inside the curve.
  chart.design->MRd = at.M * GetParam().momentShare;
  // One label text for every case, so only the point's position changes between cases.
  chart.design->label = "Nd = 1234 kN; Md,cálc = 12345 kN·cm";
  const Drawing d = plot::LayOut(chart, testdata::kCommaFormat, GetParam().page);

  const std::vector<plot::Text> labels = All<plot::Text>(d, Role::DesignLabel);
  ASSERT_FALSE(labels.empty());
  const std::vector<plot::Circle> points = All<plot::Circle>(d, Role::DesignPoint);
  ASSERT_EQ(points.size(), 1u);
  const plot::Circle& point = points.front();
  const Box frame = FrameOf(d);
  for (const plot::Text& label : labels) {
    const Box box = BoxOf(label);
    EXPECT_TRUE(Inside(frame, {box.left, box.top}) && Inside(frame, {box.right, box.bottom}));
    for (const plot::Polyline& curve : All<plot::Polyline>(d, Role::Curve)) {
      for (std::size_t i = 1; i < curve.points.size(); ++i) {
        EXPECT_FALSE(PieceEnters(curve.points[i - 1], curve.points[i], box))
            << label.text << " crosses the curve near " << curve.points[i].x << ", "
            << curve.points[i].y;
      }
    }
    for (const plot::Line& guide : All<plot::Line>(d, Role::Guide)) {
      EXPECT_FALSE(PieceEnters(guide.from, guide.to, box)) << label.text << " crosses a guide";
    }
    // The label box grown by the dot's radius holds the centre exactly when the dot's bounding
    // square meets the label box.
    const Box grown{box.left - point.radius, box.top - point.radius, box.right + point.radius,
                    box.bottom + point.radius};
    EXPECT_FALSE(Inside(grown, point.centre)) << label.text << " covers the point";
  }
}

INSTANTIATE_TEST_SUITE_P(
    AlongTheCurve, DesignLabel,
    testing::Values(LabelCase{"NearTension", Section, 3, {960, 700}},
                    LabelCase{"RisingBranch", Section, 25, {960, 700}},
                    LabelCase{"BelowThePeak", Section, 45, {960, 700}},
                    LabelCase{"AtThePeak", Section, 55, {960, 700}},
                    LabelCase{"FallingBranch", Section, 75, {960, 700}},
                    LabelCase{"NearPureCompression", Section, 97, {960, 700}},
                    LabelCase{"PeakOnASmallPage", Section, 55, {480, 360}},
                    LabelCase{"FallingOnASmallPage", Section, 75, {480, 360}},
                    LabelCase{"InsideHalfway", Section, 40, {960, 700}, 0.5},
                    LabelCase{"DesignedAtThePeak", DesignedColumnChart, 45, {960, 700}},
                    LabelCase{"DesignedPeakOnAPage", DesignedColumnChart, 45, {440, 330}},
                    LabelCase{
                        "DesignedInsideNearTheBottom", DesignedColumnChart, 45, {480, 525}, 0.15},
                    // Md left blank in the dialog: Md,cálc = M1d,min = 700 · (1,5 + 0,03 · 50).
                    LabelCase{"DesignedAtTheMinimumMoment",
                              DesignedColumnChart,
                              0,
                              {456, 525},
                              1,
                              plot::ChartPoint{700, 2100}}),
    [](const auto& info) { return info.param.name; });

// The window lays the plot out at its own size: a larger page gives a larger frame with
// texts of the same size, not a magnified small plot.
TEST(Layout, FollowsThePageSize) {
  const plot::Chart chart = testdata::Section20x45Chart(testdata::kCommaFormat);
  const Drawing small = plot::LayOut(chart, testdata::kCommaFormat, {640, 480});
  const Drawing large = plot::LayOut(chart, testdata::kCommaFormat, {1600, 1200});
  // The drawing takes the page's own size here rather than a scaled one.
  EXPECT_DOUBLE_EQ(small.width, 640);
  EXPECT_DOUBLE_EQ(large.height, 1200);
  const Box s = FrameOf(small), l = FrameOf(large);
  // 2,5 times the page gives more than twice the frame, since texts keep their size and take a
  // smaller share of a larger page.
  EXPECT_GT(l.right - l.left, 2 * (s.right - s.left));
  EXPECT_GT(l.bottom - l.top, 2 * (s.bottom - s.top));
  EXPECT_DOUBLE_EQ(All<plot::Text>(small, Role::Title).at(0).size,
                   All<plot::Text>(large, Role::Title).at(0).size);
}

// An overflowed step must not stretch the axes to infinity or hang the tick loop.
TEST(Layout, LeavesOutPointsThatAreNotFinite) {
  plot::Chart chart = testdata::SmallNumbersChart();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const plot::ChartPoint p : {plot::ChartPoint{inf, 1}, {0.05, nan}, {-inf, -inf}}) {
    // Each non-finite point is appended to the first curve's "3-4" domain.
    plot::AppendPoint(chart.curves[0], "3-4", p);
  }
  // A design point with a NaN force; it must be left out rather than placed.
  chart.design = plot::DesignPoint{nan, 0.02, "Nd = ?"};
  const Drawing d = plot::LayOut(chart, testdata::kPointFormat, {640, 480});
  const Box frame = FrameOf(d);
  std::size_t points = 0;
  for (const plot::Polyline& curve : All<plot::Polyline>(d, Role::Curve)) {
    for (const plot::Point& p : curve.points) {
      EXPECT_TRUE(Inside(frame, p)) << p.x << ", " << p.y;
      ++points;
    }
  }
  EXPECT_EQ(points, 3u + 1u);  // the joint where the second segment starts
  EXPECT_TRUE(All<plot::Circle>(d, Role::DesignPoint).empty());
  const std::vector<plot::Text> n = All<plot::Text>(d, Role::NTickLabel);
  ASSERT_FALSE(n.empty());
  // The N axis still ends at the finite data's own end, written in the point format.
  EXPECT_EQ(n.back().text, "0.10");
}

TEST(Layout, TheMomentAxisTitleReadsUpwards) {
  const Drawing d = plot::LayOut(testdata::Section20x45Chart(testdata::kCommaFormat),
                                 testdata::kCommaFormat, {960, 700});
  const std::vector<plot::Text> titles = All<plot::Text>(d, Role::AxisTitle);
  ASSERT_EQ(titles.size(), 2u);
  // The force axis title comes first and reads across; the moment title second, turned to read up.
  EXPECT_EQ(titles[0].text, "NRd (kN)");
  EXPECT_EQ(titles[0].direction, plot::Direction::Across);
  EXPECT_EQ(titles[1].text, "MRd (kN·cm)");
  EXPECT_EQ(titles[1].direction, plot::Direction::Up);
}

// The capacity beside the demand: a ring on the same vertical, its label clear of the
// demand's point and label and inside the frame, and both in the legend.
struct CapacityCase {
  // Shown as the test's suffix.
  const char* name;
  double demandShare;  // Md,cálc over MRd: below 1 inside the curve, above it outside
  plot::Size page;
};

void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

class CapacityBeside : public testing::TestWithParam<CapacityCase> {};

TEST_P(CapacityBeside, RingOnTheSameForceWithItsOwnLabel) {
  plot::Chart chart = DesignedColumnChart(testdata::kCommaFormat);
  // 700 kN, where 4 φ 12,5 mm resist 13612 kN·cm (the README's worked example).
  constexpr double kNd = 700, kMRd = 13612;
  // The demand is a share of the capacity: 0,66 gives about 8984 kN·cm. The label text stays the
  // same for every share.
  const double demand = kMRd * GetParam().demandShare;
  chart.design = plot::DesignPoint{kNd, demand, "Nd = 700 kN; Md,cálc = 9000 kN·cm",
                                   "ponto de cálculo (Nd, Md,cálc)"};
  chart.capacity = plot::CapacityMark{kNd, kMRd, "MRd = 13612 kN·cm", "resistência (Nd, MRd)"};
  const Drawing d = plot::LayOut(chart, testdata::kCommaFormat, GetParam().page);

  const std::vector<plot::Circle> points = All<plot::Circle>(d, Role::DesignPoint);
  const std::vector<plot::Circle> rings = All<plot::Circle>(d, Role::CapacityPoint);
  ASSERT_EQ(points.size(), 1u);
  ASSERT_EQ(rings.size(), 1u);
  // Demand and capacity share Nd, so the ring and the dot must stand on one vertical.
  EXPECT_NEAR(points[0].centre.x, rings[0].centre.x, 1e-9);
  // Up is towards a larger moment.
  EXPECT_EQ(rings[0].centre.y < points[0].centre.y, GetParam().demandShare < 1);
  const std::vector<plot::Text> demandLabels = All<plot::Text>(d, Role::DesignLabel);
  const std::vector<plot::Text> capacityLabels = All<plot::Text>(d, Role::CapacityLabel);
  // The demand's label keeps off the ring.
  const plot::Point ring = rings[0].centre;
  const double ringR = rings[0].radius;
  for (const plot::Text& label : demandLabels) {
    // The ring is taken as its bounding square.
    EXPECT_FALSE(
        Overlap(BoxOf(label), {ring.x - ringR, ring.y - ringR, ring.x + ringR, ring.y + ringR}))
        << label.text;
  }
  ASSERT_FALSE(capacityLabels.empty());
  const Box frame = FrameOf(d);
  for (const plot::Text& label : capacityLabels) {
    const Box box = BoxOf(label);
    EXPECT_TRUE(Inside(frame, {box.left, box.top}) && Inside(frame, {box.right, box.bottom}));
    for (const plot::Text& other : demandLabels) {
      EXPECT_FALSE(Overlap(box, BoxOf(other))) << label.text << " over " << other.text;
    }
    const plot::Point p = points[0].centre;
    const double r = points[0].radius;
    // The capacity label must also keep clear of the demand's dot, taken as its bounding square.
    EXPECT_FALSE(Overlap(box, {p.x - r, p.y - r, p.x + r, p.y + r})) << label.text;
  }
  const std::vector<plot::Text> legend = All<plot::Text>(d, Role::Legend);
  // The capacity's legend text must appear among the legend entries.
  EXPECT_TRUE(std::any_of(legend.begin(), legend.end(),
                          [](const plot::Text& t) { return t.text == "resistência (Nd, MRd)"; }));
}

// Demand shares of 0,66, 0,95 and 1,4 put the point well inside, just inside and outside the
// curve.
INSTANTIATE_TEST_SUITE_P(
    Charts, CapacityBeside,
    testing::Values(CapacityCase{"DemandWellInside", 0.66, {640, 480}},
                    CapacityCase{"DemandJustInside", 0.95, {640, 480}},
                    CapacityCase{"DemandOutside", 1.4, {640, 480}},
                    // The memorial's chart: 640 units wide, as tall as its box on the page.
                    CapacityCase{"MemorialsBox", 0.66, {640, 473}},
                    CapacityCase{"Wide", 0.66, {960, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
