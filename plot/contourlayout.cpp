/*
 * Lays out the Mx–My contour chart as a Drawing in units. PlanFor measures everything first: the
 * data range, the legend flowed into rows, the wrapped caption, the page height, and one scale
 * shared by both axes, so equal moments have equal lengths either way, with tick counts lowered
 * until their labels fit. LayOutContour then maps moments through that plan and appends primitives
 * in a fixed order: background, title, grid and axes, curves, capacity bars, dots and tags,
 * legend, caption.
 */
#include "plot/contourlayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/formatpattern.h"
#include "plot/nicescale.h"
#include "plot/textwidth.h"

namespace plot {
namespace {

// Text sizes in units, as in the N–M plot.
constexpr double kTitleSize = 18;
constexpr double kTickSize = 12;
constexpr double kAxisTitleSize = 14;
constexpr double kLegendSize = 13;
constexpr double kCaptionSize = 13;
constexpr double kTagSize = 12;

// Distances in units: the margin, the frame's top under a title, the frame's least height, tick
// and label offsets, and legend spacing.
constexpr double kMargin = 16;
constexpr double kTitledTop = 48;
// The least frame height kept by PlanFor, which makes the page taller rather than squeeze the
// frame below it.
constexpr double kMinimumFrame = 140;
constexpr double kTickLength = 5;
constexpr double kLabelGap = 8;
constexpr double kTickSpacing = 60;  // about one tick per so many units, before rounding
constexpr double kXLabelDrop = 18;   // baselines under the frame
constexpr double kXTitleDrop = 40;
// Baseline step between legend rows, wrapped legend lines and caption lines.
constexpr double kRowStep = 20;
constexpr double kSampleLength = 26;
constexpr double kSampleGap = 7;
constexpr double kEntryGap = 22;
constexpr double kDotRadius = 4;
constexpr double kStrongRadius = 6;
constexpr double kHaloWidth = 4;
constexpr double kCapacityBar = 6;  // half the length of a capacity bar across an axis

constexpr Rgb kGridColour{0xDD, 0xDD, 0xDD};
constexpr Rgb kTickColour{0x44, 0x44, 0x44};
constexpr Rgb kTickTextColour{0x33, 0x33, 0x33};
constexpr Rgb kAxisColour{0x77, 0x77, 0x77};
constexpr Rgb kCaptionColour{0x22, 0x22, 0x22};

// A dash pattern of 7 and 4 for dashed lines, an empty one for solid.
std::vector<double> DashOf(ContourLine line) {
  return line == ContourLine::Dashed ? std::vector<double>{7, 4} : std::vector<double>{};
}

// Starts at zero on both axes, so the origin is always inside the range; points with a non-finite
// coordinate are skipped.
struct Range {
  double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;

  void take(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    xLow = std::min(xLow, x);
    xHigh = std::max(xHigh, x);
    yLow = std::min(yLow, y);
    yHigh = std::max(yHigh, y);
  }
};

// Axis capacities enter at both signs, as their bars are drawn at ±xx and ±yy.
Range DataRange(const ContourChart& chart) {
  Range range;
  for (const ContourCurve& curve : chart.curves) {
    for (const MomentPoint& p : curve.points) range.take(p.Mx, p.My);
  }
  for (const ContourMark& mark : chart.marks) range.take(mark.at.Mx, mark.at.My);
  for (const AxisCapacities& c : chart.axisCapacities) {
    range.take(c.xx, c.yy);
    range.take(-c.xx, -c.yy);
  }
  return range;
}

// The data's range with a little room around it, and the 1-2-5 ticks of NiceScaleFor
// inside: a contour fills its frame instead of stopping short of the next round tick.
NiceScale TightScale(double low, double high, int target) {
  NiceScale scale = NiceScaleFor(low, high, target);
  // A flat range gets one tick step of padding on each side, so the span is never zero. Example:
  // low 0, high 1000 is padded by 60 to −60 and 1060.
  const double pad = high > low ? 0.06 * (high - low) : scale.step;
  scale.low = low - pad;
  scale.high = high + pad;
  scale.ticks.clear();
  // Ticks are the multiples of step inside the padded range, a tick exactly at high included.
  // Example: step 500 over −60 to 1060 gives 0, 500 and 1000.
  for (double k = std::ceil(scale.low / scale.step); k * scale.step <= scale.high; ++k) {
    scale.ticks.push_back(k * scale.step);
  }
  return scale;
}

// The words of `text` packed into lines no wider than `width`.
std::vector<std::string> Wrapped(const std::string& text, double size, double width) {
  std::vector<std::string> lines;
  std::string word;
  const auto flush = [&] {
    if (word.empty()) return;
    // A word joins the last line only if the joined text still fits; a word wider than width alone
    // still gets a line, so such a line can exceed width.
    if (!lines.empty() && EstimatedTextWidth(lines.back() + " " + word, size, false) <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
    word.clear();
  };
  // Only spaces split words; runs of spaces collapse, since empty words are dropped, and other
  // whitespace stays inside a word.
  for (const char c : text) {
    if (c == ' ') {
      flush();
    } else {
      word += c;
    }
  }
  flush();
  return lines;
}

// x and row are set by FlowLegend; lines starts as the single legend text and is wrapped there
// when too wide.
struct LegendEntry {
  enum class Sample { Line, Bar, Dot };
  Sample sample = Sample::Line;
  Rgb colour;
  ContourLine line = ContourLine::Solid;
  std::vector<std::string> lines;  // the text, wrapped when one row cannot hold it
  double x = 0;
  int row = 0;
};

// Entries come in the order curves, axis capacities, marks; anything with an empty legend gets no
// entry.
std::vector<LegendEntry> LegendOf(const ContourChart& chart) {
  std::vector<LegendEntry> entries;
  for (const ContourCurve& curve : chart.curves) {
    if (!curve.legend.empty())
      entries.push_back({LegendEntry::Sample::Line, curve.colour, curve.line, {curve.legend}});
  }
  for (const AxisCapacities& c : chart.axisCapacities) {
    if (!c.legend.empty())
      entries.push_back({LegendEntry::Sample::Bar, c.colour, ContourLine::Solid, {c.legend}});
  }
  for (const ContourMark& mark : chart.marks) {
    if (!mark.legend.empty())
      entries.push_back({LegendEntry::Sample::Dot, mark.colour, ContourLine::Solid, {mark.legend}});
  }
  return entries;
}

double TextWidthOf(const std::vector<std::string>& lines) {
  double width = 0;
  for (const std::string& line : lines) {
    width = std::max(width, EstimatedTextWidth(line, kLegendSize, false));
  }
  return width;
}

// Entries side by side while they fit between `left` and `right`; one too wide for a row
// takes rows of its own, its text wrapped. Returns the rows used.
int FlowLegend(std::vector<LegendEntry>& entries, double left, double right) {
  // textRoom is what a full row leaves beside the sample; an entry wider than that is wrapped to
  // it.
  const double textRoom = right - left - kSampleLength - kSampleGap;
  int row = 0;
  double x = left;
  bool rowUsed = false;
  for (LegendEntry& entry : entries) {
    if (TextWidthOf(entry.lines) > textRoom) {
      entry.lines = Wrapped(entry.lines.front(), kLegendSize, textRoom);
    }
    const double width = kSampleLength + kSampleGap + TextWidthOf(entry.lines);
    // A new row starts only when the current one already holds an entry and this one overflows it
    // or is wrapped; the first entry always starts at left.
    if (rowUsed && (x + width > right || entry.lines.size() > 1)) {
      ++row;
      x = left;
    }
    entry.x = x;
    entry.row = row;
    rowUsed = true;
    x += width + kEntryGap;
    // A wrapped entry's further lines take rows of their own, and setting x to right pushes the
    // next entry to a fresh row. Example: a 3-line entry on row 0 leaves row at 2, and the next
    // entry goes on row 3.
    if (entry.lines.size() > 1) {
      row += static_cast<int>(entry.lines.size()) - 1;
      x = right;  // nothing beside a wrapped entry
    }
  }
  // Rows used are the last row index plus one, or zero when there are no entries.
  return entries.empty() ? 0 : row + 1;
}

// What PlanFor measures before painting; legendY and captionY are baselines, first measured down
// from the frame's bottom and then moved to page coordinates.
struct Plan {
  double width = 0;
  double height = 0;
  double left = 0, right = 0, top = 0, bottom = 0;  // the frame
  double scale = 1;                                 // units per kN·cm, both axes
  NiceScale x;
  NiceScale y;
  std::vector<LegendEntry> legend;
  std::vector<std::string> caption;
  double legendY = 0;
  double captionY = 0;
};

Plan PlanFor(const ContourChart& chart, const modRun::NumberFormat& format, Size page) {
  Plan plan;
  // The page may only grow: the width is at least the page's and kMinimumContourWidth.
  plan.width = std::max(page.width, kMinimumContourWidth);
  const Range range = DataRange(chart);
  plan.legend = LegendOf(chart);
  const int legendRows = FlowLegend(plan.legend, kMargin, plan.width - kMargin);
  for (const std::string& line : chart.caption) {
    for (std::string& part : Wrapped(line, kCaptionSize, plan.width - 2 * kMargin)) {
      plan.caption.push_back(std::move(part));
    }
  }
  // The rows under the frame, down from its bottom edge.
  double below = kXTitleDrop;
  // Each offset is the baseline of a block's first row, and below then moves to its last row.
  // Example: 2 legend rows give legendY = 40 + 28 = 68 and below = 88.
  if (legendRows > 0) {
    plan.legendY = below + 28;
    below = plan.legendY + (legendRows - 1) * kRowStep;
  }
  if (!plan.caption.empty()) {
    plan.captionY = below + 26;
    below = plan.captionY + static_cast<double>(plan.caption.size() - 1) * kRowStep;
  }
  below += 14;

  // Without a title the frame starts half a tick label under the margin, leaving room for the
  // topmost tick label.
  const double top = chart.title.empty() ? kMargin + kTickSize / 2 : kTitledTop;
  // The page grows taller when a frame of kMinimumFrame and the rows under it would not fit.
  plan.height = std::max(page.height, top + kMinimumFrame + below);
  const double roomHeight = plan.height - below - top;

  // One scale for both axes: the frame is centred in the room left by the labels. Fewer
  // ticks while their labels would crowd the frame that scale leaves.
  const double right = plan.width - kMargin - 12;
  // Initial tick targets of about one per 60 units of room, held between 1 and 8.
  int xTarget = std::clamp(static_cast<int>((right - kMargin) / kTickSpacing), 1, 8);
  int yTarget = std::clamp(static_cast<int>(roomHeight / kTickSpacing), 1, 8);
  // Each pass recomputes both scales, the left edge from the widest y label, and the shared scale;
  // the loop ends once neither axis loses a tick, at the latest when both targets are 1.
  for (;;) {
    plan.x = TightScale(range.xLow, range.xHigh, xTarget);
    plan.y = TightScale(range.yLow, range.yHigh, yTarget);
    const double left =
        kMargin + kAxisTitleSize + 8 + WidestTickLabel(plan.y, kTickSize, format) + kLabelGap;
    const double spanX = plan.x.high - plan.x.low;
    const double spanY = plan.y.high - plan.y.low;
    // The smaller fit wins, so the frame fills the room one way and is centred the other. Example:
    // room 600 by 400 for spans 3000 and 1000 gives min(0.2, 0.4) = 0.2, a frame 600 by 200
    // centred vertically.
    plan.scale = std::min((right - left) / spanX, roomHeight / spanY);
    const double frameWidth = plan.scale * spanX;
    const double frameHeight = plan.scale * spanY;
    plan.left = left + (right - left - frameWidth) / 2;
    plan.right = plan.left + frameWidth;
    plan.top = top + (roomHeight - frameHeight) / 2;
    plan.bottom = plan.top + frameHeight;
    // The distance in units between neighbouring ticks on a frame side of that length.
    const auto gaps = [](const NiceScale& scale, double length) {
      const double span = scale.high - scale.low;
      return length * scale.step / span;
    };
    // x loses a tick first, while its widest label plus 12 outgrows the tick gap; y only after
    // that, against the label height plus 12.
    if (xTarget > 1 && gaps(plan.x, frameWidth) < WidestTickLabel(plan.x, kTickSize, format) + 12) {
      --xTarget;
    } else if (yTarget > 1 && gaps(plan.y, frameHeight) < kTickSize + 12) {
      --yTarget;
    } else {
      break;
    }
  }
  // Turns the offsets measured from the frame's bottom into page coordinates, now that the bottom
  // is known.
  plan.legendY += plan.bottom;
  plan.captionY += plan.bottom;
  return plan;
}

// Maps moments to page units with the plan's single scale, y flipped so a larger My lies higher;
// it holds the plan by reference and must not outlive it.
struct Mapping {
  const Plan& plan;
  double x(double Mx) const { return plan.left + (Mx - plan.x.low) * plan.scale; }
  double y(double My) const { return plan.bottom - (My - plan.y.low) * plan.scale; }
  Point at(const MomentPoint& p) const { return {x(p.Mx), y(p.My)}; }
};

// Appends primitives to the drawing, whose list keeps the order of the calls.
class Painter {
 public:
  explicit Painter(Drawing& drawing) : drawing_(drawing) {}

  template <typename Shape>
  void add(Shape shape) {
    // in_place_type names the alternative, so the stored primitive is exactly Shape and never
    // another alternative it converts to.
    drawing_.primitives.emplace_back(std::in_place_type<Shape>, std::move(shape));
  }
  void line(Point from, Point to, Stroke stroke, Role role) {
    add(Line{from, to, std::move(stroke), role});
  }
  void text(Point at, std::string content, double size, Anchor anchor, Rgb colour, Role role,
            bool bold = false) {
    add(Text{at, std::move(content), size, anchor, bold, colour, Direction::Across, {}, role});
  }

 private:
  Drawing& drawing_;
};

// Per x tick a grid line, a tick under the frame and its label; per y tick the same on the left,
// the label end-anchored and dropped 4 units to sit level with its tick.
void DrawAxes(Painter& paint, const ContourChart& chart, const Mapping& map,
              const modRun::NumberFormat& format) {
  const Plan& plan = map.plan;
  for (const double tick : plan.x.ticks) {
    const double x = map.x(tick);
    paint.line({x, plan.top}, {x, plan.bottom}, {kGridColour, 1, {}}, Role::Grid);
    paint.line({x, plan.bottom}, {x, plan.bottom + kTickLength}, {kTickColour, 1, {}}, Role::Tick);
    paint.text({x, plan.bottom + kXLabelDrop}, TickLabel(tick, plan.x.decimals, format), kTickSize,
               Anchor::Middle, kTickTextColour, Role::NTickLabel);
  }
  for (const double tick : plan.y.ticks) {
    const double y = map.y(tick);
    paint.line({plan.left, y}, {plan.right, y}, {kGridColour, 1, {}}, Role::Grid);
    paint.line({plan.left - kTickLength, y}, {plan.left, y}, {kTickColour, 1, {}}, Role::Tick);
    paint.text({plan.left - kLabelGap, y + 4}, TickLabel(tick, plan.y.decimals, format), kTickSize,
               Anchor::End, kTickTextColour, Role::MTickLabel);
  }
  const Stroke axis{kAxisColour, 1.2, {}};
  // Zero axes are drawn only when zero lies strictly inside the scale, never over a frame edge.
  if (plan.x.low < 0 && plan.x.high > 0) {
    paint.line({map.x(0), plan.top}, {map.x(0), plan.bottom}, axis, Role::Axis);
  }
  if (plan.y.low < 0 && plan.y.high > 0) {
    paint.line({plan.left, map.y(0)}, {plan.right, map.y(0)}, axis, Role::Axis);
  }
  paint.add(Rect{{plan.left, plan.top},
                 plan.right - plan.left,
                 plan.bottom - plan.top,
                 std::nullopt,
                 Stroke{kTickColour, 1, {}},
                 Role::Frame});
  paint.text({(plan.left + plan.right) / 2, plan.bottom + kXTitleDrop}, chart.xTitle,
             kAxisTitleSize, Anchor::Middle, kBlack, Role::AxisTitle);
  // The My title runs upward near the left margin, centred on the frame's height.
  paint.add(Text{{kMargin + kAxisTitleSize * 0.8, (plan.top + plan.bottom) / 2},
                 chart.yTitle,
                 kAxisTitleSize,
                 Anchor::Middle,
                 false,
                 kBlack,
                 Direction::Up,
                 {},
                 Role::AxisTitle});
}

// Points with a non-finite coordinate are dropped; a curve left with fewer than two points is
// skipped, and the first point is repeated at the end to close the rest.
void DrawCurves(Painter& paint, const ContourChart& chart, const Mapping& map) {
  for (const ContourCurve& curve : chart.curves) {
    Polyline polyline{{}, {curve.colour, curve.width, DashOf(curve.line)}, Role::Curve};
    for (const MomentPoint& p : curve.points) {
      if (std::isfinite(p.Mx) && std::isfinite(p.My)) polyline.points.push_back(map.at(p));
    }
    if (polyline.points.size() < 2) continue;
    polyline.points.push_back(polyline.points.front());
    paint.add(std::move(polyline));
  }
}

// Four short bars per axis capacity, each 2·kCapacityBar long: across the Mx axis at ±xx and
// across the My axis at ±yy.
void DrawCapacities(Painter& paint, const ContourChart& chart, const Mapping& map) {
  for (const AxisCapacities& c : chart.axisCapacities) {
    const Stroke stroke{c.colour, 2, {}};
    for (const double sign : {1.0, -1.0}) {
      const double x = map.x(sign * c.xx), y0 = map.y(0);
      paint.line({x, y0 - kCapacityBar}, {x, y0 + kCapacityBar}, stroke, Role::Guide);
      const double y = map.y(sign * c.yy), x0 = map.x(0);
      paint.line({x0 - kCapacityBar, y}, {x0 + kCapacityBar, y}, stroke, Role::Guide);
    }
  }
}

struct TagBox {
  double left, top, right, bottom;
};

// Strict comparisons, so boxes that only touch do not overlap.
bool Overlaps(const TagBox& a, const TagBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Each tag beside its dot, in the first place around it that stays in the
// frame and clear of the tags placed before.
void DrawMarks(Painter& paint, const ContourChart& chart, const Mapping& map) {
  const Plan& plan = map.plan;
  std::vector<TagBox> placed;
  // All dots are drawn and boxed first, so no tag is placed over any dot, even a later mark's.
  for (const ContourMark& mark : chart.marks) {
    if (!std::isfinite(mark.at.Mx) || !std::isfinite(mark.at.My)) continue;
    const Point at = map.at(mark.at);
    const double radius = mark.strong ? kStrongRadius : kDotRadius;
    paint.add(Circle{at, radius, mark.colour, {kWhite, 1.2, {}}, Role::DesignPoint});
    placed.push_back({at.x - radius, at.y - radius, at.x + radius, at.y + radius});
  }
  for (const ContourMark& mark : chart.marks) {
    if (mark.tag.empty() || !std::isfinite(mark.at.Mx) || !std::isfinite(mark.at.My)) continue;
    const Point at = map.at(mark.at);
    const double width = EstimatedTextWidth(mark.tag, kTagSize, true);
    // Rings of eight places, farther out each time: beside, above and below the dot.
    std::vector<Point> candidates;
    for (const double gap : {7.0, 16.0, 26.0, 38.0}) {
      for (const auto& [dx, dy] :
           {std::pair{gap, -gap}, std::pair{gap, gap + kTagSize}, std::pair{-gap - width, -gap},
            std::pair{-gap - width, gap + kTagSize}, std::pair{-width / 2, -gap - 2},
            std::pair{-width / 2, gap + 12}, std::pair{gap + 2, kTagSize / 3},
            std::pair{-gap - 2 - width, kTagSize / 3}}) {
        candidates.push_back({at.x + dx, at.y + dy});
      }
    }
    TagBox chosen{};
    double bestCost = -1;
    Point bestAt{};
    for (const Point& start : candidates) {
      // The box around a tag's text: 0.76 of the size above the baseline and 0.24 below, plus 2
      // units all round.
      const TagBox box{start.x - 2, start.y - 0.76 * kTagSize - 2, start.x + width + 2,
                       start.y + 0.24 * kTagSize + 2};
      // Leaving the frame costs 100 and each overlap 10, so a place inside the frame with fewer
      // than ten overlaps beats any outside; ties keep the earlier candidate, and the first place
      // costing nothing ends the search.
      double cost = 0;
      if (box.left < plan.left || box.right > plan.right || box.top < plan.top ||
          box.bottom > plan.bottom) {
        cost += 100;
      }
      for (const TagBox& other : placed) cost += Overlaps(box, other) ? 10 : 0;
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        chosen = box;
        bestAt = start;
      }
      if (cost == 0) break;
    }
    // The chosen box joins the placed ones, so later tags keep clear of it.
    placed.push_back(chosen);
    // Each tag is written twice at the same place: a white copy with a wide white stroke first,
    // then the tag in the mark's colour over it.
    paint.add(Text{bestAt, mark.tag, kTagSize, Anchor::Start, true, kWhite, Direction::Across,
                   Stroke{kWhite, kHaloWidth, {}}, Role::Halo});
    paint.add(Text{bestAt, mark.tag, kTagSize, Anchor::Start, true, mark.colour, Direction::Across,
                   std::nullopt, Role::DesignLabel});
  }
}

// An entry's row gives its baseline; the sample sits 4 units above it, and a wrapped entry's
// further lines step down by kRowStep into the rows FlowLegend kept for them.
void DrawLegend(Painter& paint, const Plan& plan) {
  for (const LegendEntry& entry : plan.legend) {
    const double y = plan.legendY + entry.row * kRowStep;
    const double middle = entry.x + kSampleLength / 2;
    switch (entry.sample) {
      case LegendEntry::Sample::Line:
        paint.line({entry.x, y - 4}, {entry.x + kSampleLength, y - 4},
                   {entry.colour, 2.5, DashOf(entry.line)}, Role::Legend);
        break;
      case LegendEntry::Sample::Bar:
        paint.line({entry.x, y - 4}, {entry.x + kSampleLength, y - 4}, {kAxisColour, 1.2, {}},
                   Role::Legend);
        paint.line({middle, y - 4 - kCapacityBar}, {middle, y - 4 + kCapacityBar},
                   {entry.colour, 2, {}}, Role::Legend);
        break;
      case LegendEntry::Sample::Dot:
        paint.add(
            Circle{{middle, y - 4}, kDotRadius + 1, entry.colour, {kWhite, 1.2, {}}, Role::Legend});
        break;
    }
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
      paint.text({entry.x + kSampleLength + kSampleGap, y + static_cast<double>(i) * kRowStep},
                 entry.lines[i], kLegendSize, Anchor::Start, kBlack, Role::Legend);
    }
  }
}

}  // namespace

Drawing LayOutContour(const ContourChart& chart, const modRun::NumberFormat& format, Size page) {
  const Plan plan = PlanFor(chart, format, page);
  const Mapping map{plan};
  Drawing drawing{plan.width, plan.height, {}};
  Painter paint(drawing);
  // A white rectangle the size of the page comes first, under everything else.
  paint.add(Rect{{0, 0}, plan.width, plan.height, kWhite, std::nullopt, Role::Background});
  if (!chart.title.empty()) {
    paint.text({plan.width / 2, 30}, chart.title, kTitleSize, Anchor::Middle, kBlack, Role::Title,
               true);
  }
  DrawAxes(paint, chart, map, format);
  DrawCurves(paint, chart, map);
  DrawCapacities(paint, chart, map);
  DrawMarks(paint, chart, map);
  DrawLegend(paint, plan);
  // Caption lines start at the margin, one per row down from captionY.
  for (std::size_t i = 0; i < plan.caption.size(); ++i) {
    paint.text({kMargin, plan.captionY + static_cast<double>(i) * kRowStep}, plan.caption[i],
               kCaptionSize, Anchor::Start, kCaptionColour, Role::Caption);
  }
  return drawing;
}

}  // namespace plot
