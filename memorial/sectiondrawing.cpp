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
constexpr double kLeftRoom = 24;       // the dimension hy with its upright label
constexpr double kTopRoom = 28;        // the y axis's arrow and name, "face comprimida"
constexpr double kNeutralRow = 14;     // under the section: the neutral line's name
constexpr double kDimensionStep = 17;  // between the dimensions d', d and hx below
constexpr double kBelowRoom = kNeutralRow + 3 * kDimensionStep + 20;  // and the scale
constexpr double kAxisReach = 16;  // how far the axes' arrows pass the faces
constexpr double kCoverRoom = 14;  // the cover's dimension right of the section
constexpr double kTick = 3;
constexpr double kArrow = 4;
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

// An axis from the centroid past a face, with its arrowhead and its name at the tip.
void Axis(Sketch& sketch, plot::Point from, plot::Point tip, const std::string& name) {
  sketch.line(from, tip, 0.8, kAxisBlue);
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return;
  const double ux = dx / length, uy = dy / length;
  for (const double side : {-1.0, 1.0}) {
    sketch.line(tip,
                {tip.x - kArrow * ux + side * kArrow / 2 * uy,
                 tip.y - kArrow * uy - side * kArrow / 2 * ux},
                0.8, kAxisBlue);
  }
  // Past the tip: to its right for x, above it for y.
  const bool across = std::fabs(ux) > std::fabs(uy);
  sketch.text(across ? plot::Point{tip.x + 3, tip.y + 3} : plot::Point{tip.x, tip.y - 3}, name,
              kLabelSize, across ? plot::Anchor::Start : plot::Anchor::Middle, true, kAxisBlue);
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

// A horizontal dimension at depth y from x1 to x2, its label centred under it.
void HorizontalDimension(Sketch& sketch, double y, double x1, double x2, const std::string& label,
                         const TextWidth& measure) {
  Dimension(sketch, {x1, y}, {x2, y});
  sketch.text({(x1 + x2) / 2, y + 10}, LabelFor(label, x2 - x1, measure), kLabelSize,
              plot::Anchor::Middle);
}

std::string ScaleText(double n) {
  const double whole = std::round(n);
  return "escala 1:" + std::to_string(static_cast<long long>(whole));
}

// Where a section point (x to the right along hx, y up along hy, cm from the centroid)
// lies on the page, as in the building's plan.
struct Place {
  double left = 0;  // the section's left face, points
  double top = 0;   // its top face
  double s = 1;     // points per cm
  double b = 0;     // hy
  double h = 0;     // hx
  plot::Point at(double x, double y) const {
    return {left + (x + h / 2) * s, top + (b / 2 - y) * s};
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
    sketch.text({place.left + f.h * place.s + kCoverRoom + 3, right.y + 3},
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
              (f.h - 2 * inset) * place.s, (f.b - 2 * inset) * place.s, std::nullopt,
              plot::Stroke{kStirrup, std::max(thickness * place.s, 0.6), {}});
  const double x = place.left + f.h * place.s + 6;
  const double bottom = place.top + f.b * place.s;
  const double up = bottom - *f.cover * place.s;
  sketch.line({place.left + f.h * place.s + 2, up}, {x + 3, up}, 0.4, kRuleGrey);
  Dimension(sketch, {x, up}, {x, bottom});
  sketch.text({x + 3 + kLabelSize, (up + bottom) / 2},
              LabelFor(f.stirrupCoverLabel, bottom - up, measure), kLabelSize, plot::Anchor::Middle,
              false, kInk, plot::Direction::Up);
}

}  // namespace

Extent DrawSection(Sketch& sketch, const SectionFigure& f, plot::Point topLeft, Extent room,
                   const TextWidth& measure) {
  // Mx compresses the face at +x, the right one: the zone runs from it leftwards.
  const bool rightCompressed = f.plane && f.plane->s == 0 && f.plane->c > 0;
  const double rightRoom =
      kCoverRoom + kAxisReach + 12 +
      (f.plane && !rightCompressed ? measure(f.neutralAxisLabel, kLabelSize, false) : 0.0);
  const double n = DrawingScale(f.h, f.b, room.width - kLeftRoom - rightRoom,
                                room.height - kTopRoom - kBelowRoom);
  if (n <= 0) return {};
  const double s = kPointsPerCm / n;  // points per cm of the section
  const double x0 = topLeft.x + kLeftRoom;
  const double y0 = topLeft.y + kTopRoom;
  const double width = f.h * s;   // hx, across
  const double height = f.b * s;  // hy, up
  const double rightFace = x0 + width;
  const double bottom = y0 + height;
  // A depth from the compressed face at the right, on the page.
  const auto fromRight = [&](double cm) { return rightFace - cm * s; };
  const Place place{x0, y0, s, f.b, f.h};
  const plot::Point centroid = place.at(0, 0);

  // The compressed zone, under the outline.
  if (rightCompressed) {
    const double compressed = std::clamp(f.plane->depth, 0.0, f.h);
    if (compressed > 0) {
      sketch.rect({fromRight(compressed), y0}, compressed * s, height, kCompressed, std::nullopt);
    }
  } else if (f.plane) {
    DrawInclinedPlane(sketch, f, place, measure);
  }
  sketch.rect({x0, y0}, width, height, std::nullopt, plot::Stroke{kInk, 1.2, {}});
  if (rightCompressed) {
    sketch.text({rightFace, y0 - 5}, "face comprimida", kLabelSize, plot::Anchor::End, false,
                kGrey);
  }
  DrawStirrup(sketch, f, place, measure);

  if (f.barDiameterMm) {
    const double radius = std::max(*f.barDiameterMm / 20 * s, 1.0);
    for (const FigureBar& bar : f.bars) {
      sketch.circle(place.at(bar.x, bar.y), radius, kBarFill, {kInk, 0.5, {}});
    }
  }

  // The axes from the centroid, as in the plan: x along hx to the right, y along hy up.
  // Under Mx alone y is the bending axis.
  Axis(sketch, centroid, {rightFace + kCoverRoom + kAxisReach, centroid.y}, "x");
  Axis(sketch, centroid, {centroid.x, y0 - kAxisReach}, "y");

  // The neutral line, named under the section, when the plane compresses the right face.
  if (rightCompressed && f.plane->depth > 0 && f.plane->depth < f.h) {
    const double x = fromRight(f.plane->depth);
    sketch.line({x, y0}, {x, bottom + kNeutralRow - 4}, 0.8, kFailureRed, {3, 2});
    sketch.text({x + 3, bottom + kNeutralRow - 4}, f.neutralAxisLabel, kLabelSize,
                plot::Anchor::Start, false, kFailureRed);
  }

  // hy on the left.
  sketch.line({x0 - 2, y0}, {x0 - 15, y0}, 0.4, kRuleGrey);
  sketch.line({x0 - 2, bottom}, {x0 - 15, bottom}, 0.4, kRuleGrey);
  VerticalDimension(sketch, x0 - 12, y0, bottom, f.hyLabel, measure);

  // Below, from the compressed face at the right: d', d and hx, outermost last; d' and d
  // only where d' is known.
  const double first = bottom + kNeutralRow + 6;
  const double rows[] = {first, first + kDimensionStep, first + 2 * kDimensionStep};
  sketch.line({rightFace, bottom + 2}, {rightFace, rows[2] + 3}, 0.4, kRuleGrey);
  if (!f.coverLabel.empty()) {
    // The inner ones start under the neutral line's name, which they would cross.
    const double under = bottom + kNeutralRow;
    sketch.line({fromRight(f.dl), under}, {fromRight(f.dl), rows[0] + 3}, 0.4, kRuleGrey);
    sketch.line({fromRight(f.d), under}, {fromRight(f.d), rows[1] + 3}, 0.4, kRuleGrey);
    HorizontalDimension(sketch, rows[0], fromRight(f.dl), rightFace, f.coverLabel, measure);
    HorizontalDimension(sketch, rows[1], fromRight(f.d), rightFace, f.depthLabel, measure);
  }
  sketch.line({x0, bottom + 2}, {x0, rows[2] + 3}, 0.4, kRuleGrey);
  HorizontalDimension(sketch, rows[2], x0, rightFace, f.hxLabel, measure);
  if (f.scaleLabel) {
    sketch.text({x0 + width / 2, rows[2] + 23}, ScaleText(n), kLabelSize, plot::Anchor::Middle,
                false, kGrey);
  }
  return {kLeftRoom + width + rightRoom, kTopRoom + height + kBelowRoom};
}

}  // namespace memorial
