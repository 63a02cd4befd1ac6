#include "memorial/sectiondrawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "memorial/drawingscale.h"

namespace memorial {
namespace {

constexpr double kLabelSize = 8;
constexpr double kLeftRoom = 58;   // three vertical dimensions with their labels
constexpr double kTopRoom = 16;    // "face comprimida"
constexpr double kBelowRoom = 41;  // the width dimension, its label and the scale
constexpr double kAxisReach = 14;  // how far the axis lines pass the right face
constexpr double kCoverRoom = 14;  // the cover's dimension right of the section
constexpr double kTick = 3;
constexpr double kHatchStep = 4;  // points between the hatch lines of an inclined zone

constexpr plot::Rgb kCompressed{0xDD, 0xE6, 0xF2};
constexpr plot::Rgb kHatch{0x9D, 0xB4, 0xD6};
constexpr plot::Rgb kAxisBlue{0x1F, 0x4E, 0x8C};
constexpr plot::Rgb kBarFill{0x33, 0x33, 0x33};
constexpr plot::Rgb kStirrup{0x55, 0x55, 0x55};

// A dimension line with slanted ticks at its ends.
void Dimension(Sketch& sketch, plot::Point from, plot::Point to) {
  sketch.line(from, to, 0.6, kGrey);
  for (const plot::Point end : {from, to}) {
    sketch.line({end.x - kTick, end.y + kTick}, {end.x + kTick, end.y - kTick}, 0.8, kGrey);
  }
}

// "d = 45 cm", or its symbol "d" where the whole label is longer than `span`.
std::string LabelFor(const std::string& label, double span, const TextWidth& measure) {
  if (measure(label, kLabelSize, false) + 4 <= span) return label;
  return label.substr(0, label.find(" = "));
}

// A vertical dimension at x from depth y1 to y2, its label upright to its left.
void VerticalDimension(Sketch& sketch, double x, double y1, double y2, const std::string& label,
                       const TextWidth& measure) {
  Dimension(sketch, {x, y1}, {x, y2});
  sketch.text({x - 3, (y1 + y2) / 2}, LabelFor(label, y2 - y1, measure), kLabelSize,
              plot::Anchor::Middle, false, kInk, plot::Direction::Up);
}

std::string ScaleText(double n) {
  const double whole = std::round(n);
  return "escala 1:" + std::to_string(static_cast<long long>(whole));
}

// Where a section point (x up along hx, y across along hy, cm from the centroid) lies on
// the page.
struct Place {
  double left = 0;  // the section's left face, points
  double top = 0;   // its top face
  double s = 1;     // points per cm
  double b = 0;
  double h = 0;
  plot::Point at(double x, double y) const {
    return {left + (y + b / 2) * s, top + (h / 2 - x) * s};
  }
};

// The part of the line {p : c·p.x + s·p.y = level} inside the rectangle, as two section
// points (x, y); none when it misses it.
std::optional<std::pair<std::pair<double, double>, std::pair<double, double>>> ChordOf(
    double c, double s, double level, double h, double b) {
  std::vector<std::pair<double, double>> ends;
  const auto keep = [&](double x, double y) {
    constexpr double kSlack = 1e-9;
    if (std::fabs(x) <= h / 2 + kSlack && std::fabs(y) <= b / 2 + kSlack) ends.emplace_back(x, y);
  };
  if (s != 0) {
    for (const double x : {-h / 2, h / 2}) keep(x, (level - c * x) / s);
  }
  if (c != 0) {
    for (const double y : {-b / 2, b / 2}) keep((level - s * y) / c, y);
  }
  if (ends.size() < 2) return std::nullopt;
  const auto far = std::max_element(ends.begin(), ends.end(), [&](const auto& p, const auto& q) {
    return std::hypot(p.first - ends[0].first, p.second - ends[0].second) <
           std::hypot(q.first - ends[0].first, q.second - ends[0].second);
  });
  return std::pair{ends[0], *far};
}

// The compressed zone of an inclined plane, hatched parallel to its neutral line; the line
// itself dashed in red and named past the section's right.
void DrawInclinedPlane(Sketch& sketch, const SectionFigure& f, const Place& place,
                       const TextWidth& measure) {
  const FigurePlane& plane = *f.plane;
  const double norm = std::hypot(plane.c, plane.s);
  const double c = plane.c / norm, s = plane.s / norm;
  // The most compressed corner lies farthest along u.
  const double corner = std::fabs(c) * f.h / 2 + std::fabs(s) * f.b / 2;
  const double reach = std::min(plane.depth, 2 * corner);
  for (double t = kHatchStep / place.s; t < reach; t += kHatchStep / place.s) {
    if (const auto chord = ChordOf(c, s, corner - t, f.h, f.b)) {
      sketch.line(place.at(chord->first.first, chord->first.second),
                  place.at(chord->second.first, chord->second.second), 0.5, kHatch);
    }
  }
  if (!(plane.depth > 0 && plane.depth < 2 * corner)) return;
  if (const auto chord = ChordOf(c, s, corner - plane.depth, f.h, f.b)) {
    const plot::Point a = place.at(chord->first.first, chord->first.second);
    const plot::Point z = place.at(chord->second.first, chord->second.second);
    sketch.line(a, z, 0.9, kFailureRed, {3, 2});
    const plot::Point right = a.x > z.x ? a : z;
    sketch.text({place.left + f.b * place.s + kCoverRoom + 3, right.y + 3},
                LabelFor(f.neutralAxisLabel, 1e9, measure), kLabelSize, plot::Anchor::Start, false,
                kFailureRed);
  }
}

// The stirrup: a closed loop of its own thickness, its outer face at the cover; its
// cover dimensioned right of the section's bottom corner.
void DrawStirrup(Sketch& sketch, const SectionFigure& f, const Place& place,
                 const TextWidth& measure) {
  if (!f.cover || !(*f.cover > 0) || !(f.stirrupMm > 0)) return;
  const double thickness = f.stirrupMm / 10;
  const double inset = *f.cover + thickness / 2;
  if (!(2 * inset < std::min(f.b, f.h))) return;
  sketch.rect({place.left + inset * place.s, place.top + inset * place.s},
              (f.b - 2 * inset) * place.s, (f.h - 2 * inset) * place.s, std::nullopt,
              plot::Stroke{kStirrup, std::max(thickness * place.s, 0.6), {}});
  const double x = place.left + f.b * place.s + 6;
  const double bottom = place.top + f.h * place.s;
  const double up = bottom - *f.cover * place.s;
  sketch.line({place.left + f.b * place.s + 2, up}, {x + 3, up}, 0.4, kRuleGrey);
  Dimension(sketch, {x, up}, {x, bottom});
  sketch.text({x + 3 + kLabelSize, (up + bottom) / 2},
              LabelFor(f.stirrupCoverLabel, bottom - up, measure), kLabelSize, plot::Anchor::Middle,
              false, kInk, plot::Direction::Up);
}

}  // namespace

Extent DrawSection(Sketch& sketch, const SectionFigure& f, plot::Point topLeft, Extent room,
                   const TextWidth& measure) {
  const bool topCompressed = f.plane && f.plane->s == 0 && f.plane->c > 0;
  const std::string axisLabel = "eixo de flexão";
  const double rightRoom = kCoverRoom + kAxisReach + 3 +
                           std::max(topCompressed ? measure(axisLabel, kLabelSize, false) : 0.0,
                                    measure(f.neutralAxisLabel, kLabelSize, false));
  const double n = DrawingScale(f.b, f.h, room.width - kLeftRoom - rightRoom,
                                room.height - kTopRoom - kBelowRoom);
  if (n <= 0) return {};
  const double s = kPointsPerCm / n;  // points per cm of the section
  const double x0 = topLeft.x + kLeftRoom;
  const double y0 = topLeft.y + kTopRoom;
  const double bw = f.b * s;
  const double hh = f.h * s;
  const auto depth = [&](double cm) { return y0 + cm * s; };
  const Place place{x0, y0, s, f.b, f.h};

  // The compressed zone, under the outline.
  if (topCompressed) {
    const double compressed = std::clamp(f.plane->depth, 0.0, f.h);
    if (compressed > 0) sketch.rect({x0, y0}, bw, compressed * s, kCompressed, std::nullopt);
  } else if (f.plane) {
    DrawInclinedPlane(sketch, f, place, measure);
  }
  sketch.rect({x0, y0}, bw, hh, std::nullopt, plot::Stroke{kInk, 1.2, {}});
  if (topCompressed) {
    sketch.text({x0, y0 - 5}, "face comprimida", kLabelSize, plot::Anchor::Start, false, kGrey);
  }
  DrawStirrup(sketch, f, place, measure);

  if (f.barDiameterMm) {
    const double radius = std::max(*f.barDiameterMm / 20 * s, 1.0);
    for (const FigureBar& bar : f.bars) {
      sketch.circle(place.at(bar.x, bar.y), radius, kBarFill, {kInk, 0.5, {}});
    }
  }

  // The bending axis through mid-height, and the neutral axis, labelled past the right
  // face, when the plane compresses the top face.
  const double right = x0 + bw + kCoverRoom + kAxisReach;
  if (topCompressed) {
    const double mid = depth(f.h / 2);
    sketch.line({x0 - 6, mid}, {right, mid}, 0.8, kAxisBlue, {8, 2, 1.5, 2});
    sketch.text({right + 3, mid + 3}, axisLabel, kLabelSize, plot::Anchor::Start, false, kAxisBlue);
    if (f.plane->depth > 0 && f.plane->depth < f.h) {
      const double y = depth(f.plane->depth);
      sketch.line({x0, y}, {right, y}, 0.8, kFailureRed, {3, 2});
      // Clear of the axis label when the two lines are close.
      double baseline = y + 3;
      if (std::fabs(y - mid) < 11) baseline = y > mid ? mid + 14 : mid - 8;
      sketch.text({right + 3, baseline}, f.neutralAxisLabel, kLabelSize, plot::Anchor::Start, false,
                  kFailureRed);
    }
  }

  // Depths on the left, from the top face: d', d and h, outermost last.
  for (const auto& [cm, x] :
       {std::pair{f.dl, x0 - 12}, std::pair{f.d, x0 - 28}, std::pair{f.h, x0 - 44}}) {
    sketch.line({x0 - 2, depth(cm)}, {x - 3, depth(cm)}, 0.4, kRuleGrey);
  }
  sketch.line({x0 - 2, y0}, {x0 - 47, y0}, 0.4, kRuleGrey);
  VerticalDimension(sketch, x0 - 12, y0, depth(f.dl), f.coverLabel, measure);
  VerticalDimension(sketch, x0 - 28, y0, depth(f.d), f.depthLabel, measure);
  VerticalDimension(sketch, x0 - 44, y0, depth(f.h), f.heightLabel, measure);

  // The width below.
  const double below = y0 + hh + 12;
  sketch.line({x0, y0 + hh + 2}, {x0, below + 3}, 0.4, kRuleGrey);
  sketch.line({x0 + bw, y0 + hh + 2}, {x0 + bw, below + 3}, 0.4, kRuleGrey);
  Dimension(sketch, {x0, below}, {x0 + bw, below});
  sketch.text({x0 + bw / 2, below + 11}, f.widthLabel, kLabelSize, plot::Anchor::Middle);
  if (f.scaleLabel) {
    sketch.text({x0 + bw / 2, below + 24}, ScaleText(n), kLabelSize, plot::Anchor::Middle, false,
                kGrey);
  }
  return {kLeftRoom + bw + rightRoom, kTopRoom + hh + kBelowRoom};
}

}  // namespace memorial
