#include "plot/layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/formatpattern.h"
#include "plot/crossings.h"
#include "plot/domainstyle.h"
#include "plot/nicescale.h"
#include "plot/textwidth.h"

namespace plot {
namespace {

// Text sizes in units.
constexpr double kTitleSize = 18;
constexpr double kTickSize = 12;
constexpr double kAxisTitleSize = 14;
constexpr double kLegendSize = 13;
constexpr double kCaptionSize = 13;
constexpr double kDesignSize = 13;

constexpr double kMargin = 16;
constexpr double kRightMargin = 40;  // room for half of the last force label
constexpr double kTitledTop = 60;
constexpr double kMinimumFrameHeight = 160;
constexpr double kTickLength = 5;
constexpr double kLabelGap = 9;  // from a moment label to its tick
// About one tick per so many units along each axis, before rounding the step up to 1, 2
// or 5 times a power of ten.
constexpr double kForceTickSpacing = 70;
constexpr double kMomentTickSpacing = 40;

// Baselines under the frame's bottom edge, and the steps between text rows.
constexpr double kForceLabelDrop = 20;
constexpr double kAxisTitleDrop = 48;
constexpr double kFirstLegendStep = 36;
constexpr double kLegendRowStep = 24;
constexpr double kFirstCaptionStep = 38;
constexpr double kCaptionRowStep = 20;
constexpr double kBottomPadding = 20;

// Legend entries: a sample, a gap, the text; entries apart by kEntryGap.
constexpr double kSampleLength = 30;
constexpr double kSampleGap = 8;
constexpr double kEntryGap = 28;

constexpr double kDesignRadius = 6;
constexpr double kHaloWidth = 4;

constexpr Rgb kTickTextColour{0x33, 0x33, 0x33};
constexpr Rgb kGridColour{0xDD, 0xDD, 0xDD};
constexpr Rgb kTickColour{0x44, 0x44, 0x44};
constexpr Rgb kAxisColour{0x77, 0x77, 0x77};
constexpr Rgb kCaptionColour{0x22, 0x22, 0x22};
constexpr Rgb kDesignColour{0xC0, 0x00, 0x00};

struct CurveStyle {
  double width = 1;
  std::vector<double> dash;
};

// The first curve solid and strong; further ones thinner, dashed, then dotted, so that
// they read apart where their colours agree and in grey print.
CurveStyle CurveStyleOf(std::size_t index) {
  if (index == 0) return {2.5, {}};
  if (index % 2 == 1) return {1.8, {8, 4}};
  return {1.8, {2, 3}};
}

// A point with an infinite or undefined coordinate has no place on the plot.
bool IsPlottable(double N, double M) { return std::isfinite(N) && std::isfinite(M); }

struct Range {
  double nLow = 0;
  double nHigh = 0;
  double mLow = 0;
  double mHigh = 0;

  void take(double N, double M) {
    if (!IsPlottable(N, M)) return;
    nLow = std::min(nLow, N);
    nHigh = std::max(nHigh, N);
    mLow = std::min(mLow, M);
    mHigh = std::max(mHigh, M);
  }
};

// Starts from the origin, so that it is always in view, as is the design point.
Range DataRange(const Chart& chart) {
  Range range;
  for (const Curve& curve : chart.curves) {
    for (const Segment& segment : curve.segments) {
      for (const ChartPoint& p : segment.points) range.take(p.N, p.M);
    }
  }
  if (chart.design) range.take(chart.design->Nd, chart.design->MRd);
  if (chart.capacity) range.take(chart.capacity->Nd, chart.capacity->MRd);
  return range;
}

// About one tick per `spacing` units of an axis `length` long, fewer while the labels
// (`labelExtent` along the axis, plus a gap) would crowd each other.
NiceScale FittingScale(double low, double high, double length, double spacing,
                       const std::function<double(const NiceScale&)>& labelExtent) {
  int target = std::clamp(static_cast<int>(length / spacing), 1, 10);
  NiceScale scale = NiceScaleFor(low, high, target);
  while (target > 1 &&
         length / static_cast<double>(scale.ticks.size() - 1) < labelExtent(scale) + 12) {
    scale = NiceScaleFor(low, high, --target);
  }
  return scale;
}

struct LegendEntry {
  enum class Sample { None, Line, Dot, Ring };
  Sample sample = Sample::None;
  Rgb colour;
  CurveStyle style;
  std::string text;
  bool startsRow = false;
  double x = 0;  // placed by FlowLegend
  int row = 0;
};

// Each curve's domains in order of appearance; with several curves, each curve starts a
// row with its label. The design point comes last.
std::vector<LegendEntry> LegendEntries(const Chart& chart) {
  std::vector<LegendEntry> entries;
  const bool named = chart.curves.size() > 1;
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const Curve& curve = chart.curves[i];
    if (named) {
      entries.push_back({LegendEntry::Sample::None, kBlack, {}, curve.label + ":", true});
    }
    std::vector<std::string> seen;
    for (const Segment& segment : curve.segments) {
      if (std::find(seen.begin(), seen.end(), segment.domain) != seen.end()) continue;
      seen.push_back(segment.domain);
      entries.push_back({LegendEntry::Sample::Line, segment.colour, CurveStyleOf(i),
                         DomainLegend(segment.domain), false});
    }
  }
  if (chart.design) {
    entries.push_back({LegendEntry::Sample::Dot, kDesignColour, {}, chart.design->legend, false});
  }
  if (chart.capacity) {
    entries.push_back(
        {LegendEntry::Sample::Ring, kDesignColour, {}, chart.capacity->legend, false});
  }
  return entries;
}

double EntryWidth(const LegendEntry& entry) {
  const double text = EstimatedTextWidth(entry.text, kLegendSize, false);
  return entry.sample == LegendEntry::Sample::None ? text : kSampleLength + kSampleGap + text;
}

// Places the entries in rows from `left`, starting a row where an entry asks for it or
// would pass `right`. Curve names stand at `left` and the samples line up in a column
// after the widest of them, on wrapped rows too. Returns the number of rows.
int FlowLegend(std::vector<LegendEntry>& entries, double left, double right) {
  double indent = 0;
  for (const LegendEntry& entry : entries) {
    if (entry.sample == LegendEntry::Sample::None) {
      indent = std::max(indent, EntryWidth(entry) + kEntryGap);
    }
  }
  int row = -1;
  double x = left;
  for (LegendEntry& entry : entries) {
    const double column = entry.sample == LegendEntry::Sample::None ? left : left + indent;
    const double width = EntryWidth(entry);
    if (row < 0 || entry.startsRow || (x > column && x + width > right)) {
      ++row;
      x = left;
    }
    x = std::max(x, column);
    entry.x = x;
    entry.row = row;
    x += width + kEntryGap;
  }
  return row + 1;
}

// Splits at the spaces that follow one of the characters `after`, or at every space
// when it is empty; the spaces go.
std::vector<std::string> SplitAtSpaces(const std::string& text, std::string_view after) {
  std::vector<std::string> pieces{""};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && i > 0 &&
        (after.empty() || after.find(text[i - 1]) != std::string_view::npos)) {
      pieces.emplace_back();
    } else {
      pieces.back() += text[i];
    }
  }
  return pieces;
}

// The pieces joined by spaces into as few lines as fit `width`.
std::vector<std::string> Packed(const std::vector<std::string>& pieces, double width) {
  std::vector<std::string> lines;
  for (const std::string& piece : pieces) {
    if (!lines.empty() &&
        EstimatedTextWidth(lines.back() + " " + piece, kCaptionSize, false) <= width) {
      lines.back() += " " + piece;
    } else {
      lines.push_back(piece);
    }
  }
  return lines;
}

// A caption line broken to fit `width`: after its commas and semicolons, so that each
// number keeps its unit, and inside a phrase only when the phrase alone is too wide.
std::vector<std::string> Wrapped(const std::string& line, double width) {
  std::vector<std::string> lines;
  for (const std::string& packed : Packed(SplitAtSpaces(line, ",;"), width)) {
    if (EstimatedTextWidth(packed, kCaptionSize, false) <= width) {
      lines.push_back(packed);
      continue;
    }
    for (const std::string& part : Packed(SplitAtSpaces(packed, ""), width)) {
      lines.push_back(part);
    }
  }
  return lines;
}

// Where everything goes, for a frame whose left edge is `left`.
struct Plan {
  double width = 0;
  double height = 0;
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  NiceScale n;
  NiceScale m;
  std::vector<LegendEntry> legend;
  std::vector<std::string> caption;
  double legendY = 0;   // baseline of the first legend row
  double captionY = 0;  // baseline of the first caption line
};

Plan PlanAt(double left, const Chart& chart, const Range& range, const modRun::NumberFormat& format,
            Size page) {
  Plan plan;
  plan.width = std::max(page.width, kMinimumPageWidth);
  plan.left = left;
  plan.right = plan.width - kRightMargin;
  plan.top = chart.title.empty() ? kMargin + kTickSize : kTitledTop;

  plan.legend = LegendEntries(chart);
  const int legendRows = FlowLegend(plan.legend, left, plan.width - kMargin);
  for (const std::string& line : chart.caption) {
    for (std::string& part : Wrapped(line, plan.width - kMargin - left)) {
      plan.caption.push_back(std::move(part));
    }
  }
  // The rows under the frame, measured down from its bottom edge.
  double y = kAxisTitleDrop;
  if (legendRows > 0) {
    plan.legendY = y + kFirstLegendStep;
    y = plan.legendY + (legendRows - 1) * kLegendRowStep;
  }
  if (!plan.caption.empty()) {
    plan.captionY = y + (legendRows > 0 ? kFirstCaptionStep : kFirstLegendStep);
    y = plan.captionY + static_cast<double>(plan.caption.size() - 1) * kCaptionRowStep;
  }
  const double below = y + kBottomPadding;
  plan.height = std::max(page.height, plan.top + kMinimumFrameHeight + below);
  plan.bottom = plan.height - below;
  plan.legendY += plan.bottom;
  plan.captionY += plan.bottom;

  plan.m = FittingScale(range.mLow, range.mHigh, plan.bottom - plan.top, kMomentTickSpacing,
                        [](const NiceScale&) { return kTickSize; });
  plan.n = FittingScale(range.nLow, range.nHigh, plan.right - plan.left, kForceTickSpacing,
                        [&](const NiceScale& s) { return WidestTickLabel(s, kTickSize, format); });
  return plan;
}

// The frame's left edge moves right until the moment labels and the axis title fit
// beside it; it only grows, so the last plan always fits.
Plan PlanFor(const Chart& chart, const Range& range, const modRun::NumberFormat& format,
             Size page) {
  const auto leftFor = [&](const NiceScale& m) {
    return kMargin + kAxisTitleSize + 8 + WidestTickLabel(m, kTickSize, format) + kLabelGap;
  };
  double left = kMargin + kAxisTitleSize + 8 + kLabelGap;
  Plan plan = PlanAt(left, chart, range, format, page);
  for (int pass = 0; pass < 4 && leftFor(plan.m) > left; ++pass) {
    left = leftFor(plan.m);
    plan = PlanAt(left, chart, range, format, page);
  }
  return plan;
}

class Painter {
 public:
  explicit Painter(Drawing& drawing) : drawing_(drawing) {}

  void line(Point from, Point to, Stroke stroke, Role role) {
    add(Line{from, to, std::move(stroke), role});
  }
  void text(Point at, std::string content, double size, Anchor anchor, Rgb colour, Role role,
            bool bold = false) {
    add(Text{at, std::move(content), size, anchor, bold, colour, Direction::Across, {}, role});
  }
  template <typename Shape>
  void add(Shape shape) {
    drawing_.primitives.emplace_back(std::in_place_type<Shape>, std::move(shape));
  }

 private:
  Drawing& drawing_;
};

// From kN and kN·cm to the page.
struct Mapping {
  const Plan& plan;

  double x(double N) const {
    return plan.left + (N - plan.n.low) / (plan.n.high - plan.n.low) * (plan.right - plan.left);
  }
  double y(double M) const {
    return plan.bottom - (M - plan.m.low) / (plan.m.high - plan.m.low) * (plan.bottom - plan.top);
  }
  Point at(double N, double M) const { return {x(N), y(M)}; }
};

void DrawAxes(Painter& paint, const Chart& chart, const Mapping& map,
              const modRun::NumberFormat& format) {
  const Plan& plan = map.plan;
  const double left = plan.left, right = plan.right, top = plan.top, bottom = plan.bottom;
  for (const double N : plan.n.ticks) {
    const double x = map.x(N);
    paint.line({x, top}, {x, bottom}, {kGridColour, 1, {}}, Role::Grid);
    paint.line({x, bottom}, {x, bottom + kTickLength}, {kTickColour, 1, {}}, Role::Tick);
    paint.text({x, bottom + kForceLabelDrop}, TickLabel(N, plan.n.decimals, format), kTickSize,
               Anchor::Middle, kTickTextColour, Role::NTickLabel);
  }
  for (const double M : plan.m.ticks) {
    const double y = map.y(M);
    paint.line({left, y}, {right, y}, {kGridColour, 1, {}}, Role::Grid);
    paint.line({left - kTickLength, y}, {left, y}, {kTickColour, 1, {}}, Role::Tick);
    paint.text({left - kLabelGap, y + 4}, TickLabel(M, plan.m.decimals, format), kTickSize,
               Anchor::End, kTickTextColour, Role::MTickLabel);
  }
  // The axes through the origin where it lies inside the frame, then the frame.
  const Stroke axis{kAxisColour, 1.2, {}};
  if (plan.n.low < 0 && plan.n.high > 0) {
    paint.line({map.x(0), top}, {map.x(0), bottom}, axis, Role::Axis);
  }
  if (plan.m.low < 0 && plan.m.high > 0) {
    paint.line({left, map.y(0)}, {right, map.y(0)}, axis, Role::Axis);
  }
  paint.add(Rect{{left, top},
                 right - left,
                 bottom - top,
                 std::nullopt,
                 Stroke{kTickColour, 1, {}},
                 Role::Frame});
  paint.text({(left + right) / 2, bottom + kAxisTitleDrop}, chart.nTitle, kAxisTitleSize,
             Anchor::Middle, kBlack, Role::AxisTitle);
  paint.add(Text{{kMargin + kAxisTitleSize * 0.8, (top + bottom) / 2},
                 chart.mTitle,
                 kAxisTitleSize,
                 Anchor::Middle,
                 false,
                 kBlack,
                 Direction::Up,
                 {},
                 Role::AxisTitle});
}

// Each segment starts where the one before ended, so a curve reads as one line.
void DrawCurves(Painter& paint, const Chart& chart, const Mapping& map) {
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    const CurveStyle style = CurveStyleOf(i);
    std::optional<Point> previous;
    for (const Segment& segment : chart.curves[i].segments) {
      Polyline polyline{{}, {segment.colour, style.width, style.dash}, Role::Curve};
      if (previous) polyline.points.push_back(*previous);
      for (const ChartPoint& p : segment.points) {
        if (IsPlottable(p.N, p.M)) polyline.points.push_back(map.at(p.N, p.M));
      }
      if (polyline.points.empty()) continue;
      previous = polyline.points.back();
      paint.add(std::move(polyline));
    }
  }
}

// The label on one line, and broken after its "; " when it has one.
std::vector<std::vector<std::string>> DesignLabelForms(const std::string& label) {
  const std::size_t split = label.find("; ");
  if (split == std::string::npos) return {{label}};
  return {{label}, {label.substr(0, split + 1), label.substr(split + 2)}};
}

// Where the label's lines go: the first baseline, the anchor, the lines.
struct LabelSpot {
  Point at;
  Anchor anchor = Anchor::Start;
  std::vector<std::string> lines;
};

constexpr double kLineStep = kDesignSize + 3;

// The width of the widest line.
double WidthOf(const std::vector<std::string>& lines) {
  double width = 0;
  for (const std::string& line : lines) {
    width = std::max(width, EstimatedTextWidth(line, kDesignSize, true));
  }
  return width;
}

// The room the label takes with its halo: ascent 0.76 em above the first baseline,
// descent 0.24 em under the last.
Box BoxOf(const LabelSpot& spot) {
  const double width = WidthOf(spot.lines);
  const double left = spot.anchor == Anchor::End      ? spot.at.x - width
                      : spot.anchor == Anchor::Middle ? spot.at.x - width / 2
                                                      : spot.at.x;
  const double lastDrop = static_cast<double>(spot.lines.size() - 1) * kLineStep;
  const double halo = kHaloWidth / 2;
  return {left - halo, spot.at.y - 0.76 * kDesignSize - halo, left + width + halo,
          spot.at.y + lastDrop + 0.24 * kDesignSize + halo};
}

// How far a box reaches out of the frame, less a small inner margin; 0 inside.
double Overshoot(const Box& box, const Plan& plan) {
  constexpr double kInner = 2;
  return std::max(0.0, plan.left + kInner - box.left) +
         std::max(0.0, box.right - (plan.right - kInner)) +
         std::max(0.0, plan.top + kInner - box.top) +
         std::max(0.0, box.bottom - (plan.bottom - kInner));
}

// Places to try: below the point, at depths down to the frame's bottom edge, then above
// it up to the top; on the side towards the middle, where the inside of the curve is
// usually empty, on the other side and centred; on one line and on two.
std::vector<LabelSpot> LabelSpots(const std::string& label, Point at, const Plan& plan) {
  constexpr double kDepthStep = 12;
  std::vector<double> drops;
  for (int i = 0; at.y + 26 + i * kDepthStep < plan.bottom; ++i)
    drops.push_back(26 + i * kDepthStep);
  for (int i = 0; at.y - 14 - i * kDepthStep > plan.top; ++i) drops.push_back(-14 - i * kDepthStep);
  if (drops.empty()) drops = {26, -14};

  std::vector<LabelSpot> spots;
  const bool rightHalf = at.x > (plan.left + plan.right) / 2;
  for (const double drop : drops) {
    for (const Anchor anchor : {rightHalf ? Anchor::End : Anchor::Start,
                                rightHalf ? Anchor::Start : Anchor::End, Anchor::Middle}) {
      for (std::vector<std::string>& lines : DesignLabelForms(label)) {
        const double width = WidthOf(lines);
        const double lastDrop = static_cast<double>(lines.size() - 1) * kLineStep;
        const double x = anchor == Anchor::End     ? std::max(at.x - 10, plan.left + 4 + width)
                         : anchor == Anchor::Start ? std::min(at.x + 10, plan.right - 4 - width)
                                                   : std::clamp(at.x, plan.left + 4 + width / 2,
                                                                plan.right - 4 - width / 2);
        const double y = drop > 0 ? at.y + drop : at.y + drop - lastDrop;
        spots.push_back({{x, y}, anchor, std::move(lines)});
      }
    }
  }
  return spots;
}

// Something the label should not cover, and how much covering it costs.
struct Obstacle {
  std::vector<Point> path;
  double weight = 1;
};

// The place that costs least: leaving the frame costs most, then each crossing by its
// weight, then, by less than any crossing, lying above the point (outside the curve),
// the distance from the point and being later in the list, so that a free place near
// the point and inside the curve wins.
LabelSpot BestSpot(const std::vector<LabelSpot>& spots, const std::vector<Obstacle>& obstacles,
                   const Plan& plan, Point at) {
  const LabelSpot* best = nullptr;
  double bestCost = 0;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Box box = BoxOf(spots[i]);
    const bool above = spots[i].at.y < at.y;
    double cost = 1e6 * Overshoot(box, plan) + (above ? 0.5 : 0) +
                  1e-3 * std::fabs(spots[i].at.y - at.y) + 1e-6 * static_cast<double>(i);
    for (const Obstacle& obstacle : obstacles) {
      if (cost >= bestCost && best != nullptr) break;
      cost += obstacle.weight * static_cast<double>(CrossingsOf(obstacle.path, box));
    }
    if (best == nullptr || cost < bestCost) {
      best = &spots[i];
      bestCost = cost;
    }
  }
  return *best;
}

// A closed path around a box, for a label that later labels must not cover.
std::vector<Point> Outline(const Box& box) {
  return {{box.left, box.top},
          {box.right, box.top},
          {box.right, box.bottom},
          {box.left, box.bottom},
          {box.left, box.top}};
}

// The obstacles every label of a point shares: the curves, and the mark itself across its
// two diagonals.
std::vector<Obstacle> MarkObstacles(const Drawing& drawn, Point at) {
  std::vector<Obstacle> obstacles;
  for (const Primitive& primitive : drawn.primitives) {
    const Polyline* curve = std::get_if<Polyline>(&primitive);
    if (curve != nullptr && curve->role == Role::Curve) obstacles.push_back({curve->points, 3});
  }
  const double r = kDesignRadius;
  obstacles.push_back({{{at.x - r, at.y - r}, {at.x + r, at.y + r}}, 10});
  obstacles.push_back({{{at.x - r, at.y + r}, {at.x + r, at.y - r}}, 10});
  return obstacles;
}

// Places the label where it costs least and draws it with its halo; returns its box.
Box DrawMarkLabel(Painter& paint, const std::string& label, Point at, const Plan& plan,
                  const std::vector<Obstacle>& obstacles, Role role) {
  const LabelSpot spot = BestSpot(LabelSpots(label, at, plan), obstacles, plan, at);
  for (std::size_t i = 0; i < spot.lines.size(); ++i) {
    const Point place{spot.at.x, spot.at.y + static_cast<double>(i) * kLineStep};
    paint.add(Text{place, spot.lines[i], kDesignSize, spot.anchor, true, kWhite, Direction::Across,
                   Stroke{kWhite, kHaloWidth, {}}, Role::Halo});
    paint.add(Text{place, spot.lines[i], kDesignSize, spot.anchor, true, kDesignColour,
                   Direction::Across, std::nullopt, role});
  }
  return BoxOf(spot);
}

// A closed path around a mark, for a label that must not cover it.
std::vector<Point> AroundMark(Point at) {
  const double r = kDesignRadius + 2;
  return Outline({at.x - r, at.y - r, at.x + r, at.y + r});
}

// The design point with its guides to the axes and its label, which keeps off the
// capacity's ring when there is one; returns the label's box.
Box DrawDesignPoint(Painter& paint, const Drawing& drawn, const DesignPoint& design,
                    const std::optional<Point>& ring, const Mapping& map) {
  const Plan& plan = map.plan;
  const Point at = map.at(design.Nd, design.MRd);
  const Stroke guide{kDesignColour, 1, {5, 4}};
  const Point foot{at.x, plan.bottom};
  const Point axis{plan.left, at.y};
  paint.line(at, foot, guide, Role::Guide);
  paint.line(axis, at, guide, Role::Guide);
  paint.add(Circle{at, kDesignRadius, kDesignColour, {kWhite, 1.5, {}}, Role::DesignPoint});

  // A curve counts more than a thin guide; the point, across its two diagonals, most.
  std::vector<Obstacle> obstacles = MarkObstacles(drawn, at);
  obstacles.push_back({{at, foot}, 1});
  obstacles.push_back({{axis, at}, 1});
  if (ring) obstacles.push_back({AroundMark(*ring), 10});
  return DrawMarkLabel(paint, design.label, at, plan, obstacles, Role::DesignLabel);
}

// The capacity as a ring on the same vertical as the demand, its label clear of the
// demand's mark and label.
void DrawCapacityMark(Painter& paint, const Drawing& drawn, const CapacityMark& capacity,
                      const std::optional<Point>& demand, const std::optional<Box>& demandLabel,
                      const Mapping& map) {
  const Plan& plan = map.plan;
  const Point at = map.at(capacity.Nd, capacity.MRd);
  paint.add(Circle{at, kDesignRadius, kWhite, {kDesignColour, 2, {}}, Role::CapacityPoint});
  std::vector<Obstacle> obstacles = MarkObstacles(drawn, at);
  if (demand) obstacles.push_back({AroundMark(*demand), 10});
  if (demandLabel) obstacles.push_back({Outline(*demandLabel), 10});
  DrawMarkLabel(paint, capacity.label, at, plan, obstacles, Role::CapacityLabel);
}

void DrawLegend(Painter& paint, const Plan& plan) {
  for (const LegendEntry& entry : plan.legend) {
    const double y = plan.legendY + entry.row * kLegendRowStep;
    double textX = entry.x;
    if (entry.sample == LegendEntry::Sample::Line) {
      paint.line({entry.x, y - 4}, {entry.x + kSampleLength, y - 4},
                 {entry.colour, entry.style.width + 1.5, entry.style.dash}, Role::Legend);
      textX += kSampleLength + kSampleGap;
    } else if (entry.sample == LegendEntry::Sample::Dot) {
      paint.add(Circle{{entry.x + kSampleLength / 2, y - 4},
                       kDesignRadius,
                       entry.colour,
                       {kWhite, 1.5, {}},
                       Role::Legend});
      textX += kSampleLength + kSampleGap;
    } else if (entry.sample == LegendEntry::Sample::Ring) {
      paint.add(Circle{{entry.x + kSampleLength / 2, y - 4},
                       kDesignRadius,
                       kWhite,
                       {entry.colour, 2, {}},
                       Role::Legend});
      textX += kSampleLength + kSampleGap;
    }
    paint.text({textX, y}, entry.text, kLegendSize, Anchor::Start, kBlack, Role::Legend);
  }
}

void DrawCaption(Painter& paint, const Plan& plan) {
  for (std::size_t i = 0; i < plan.caption.size(); ++i) {
    paint.text({plan.left, plan.captionY + static_cast<double>(i) * kCaptionRowStep},
               plan.caption[i], kCaptionSize, Anchor::Start, kCaptionColour, Role::Caption);
  }
}

}  // namespace

Drawing LayOut(const Chart& chart, const modRun::NumberFormat& format, Size page) {
  const Plan plan = PlanFor(chart, DataRange(chart), format, page);
  const Mapping map{plan};
  Drawing drawing{plan.width, plan.height, {}};
  Painter paint(drawing);
  paint.add(Rect{{0, 0}, plan.width, plan.height, kWhite, std::nullopt, Role::Background});
  if (!chart.title.empty()) {
    paint.text({plan.width / 2, 34}, chart.title, kTitleSize, Anchor::Middle, kBlack, Role::Title,
               true);
  }
  DrawAxes(paint, chart, map, format);
  DrawCurves(paint, chart, map);
  std::optional<Point> demand;
  std::optional<Point> ring;
  std::optional<Box> demandLabel;
  if (chart.capacity && IsPlottable(chart.capacity->Nd, chart.capacity->MRd)) {
    ring = map.at(chart.capacity->Nd, chart.capacity->MRd);
  }
  if (chart.design && IsPlottable(chart.design->Nd, chart.design->MRd)) {
    demand = map.at(chart.design->Nd, chart.design->MRd);
    demandLabel = DrawDesignPoint(paint, drawing, *chart.design, ring, map);
  }
  if (ring) DrawCapacityMark(paint, drawing, *chart.capacity, demand, demandLabel, map);
  DrawLegend(paint, plan);
  DrawCaption(paint, plan);
  return drawing;
}

}  // namespace plot
