#include "memorial/sectiondrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "memorial/drawingscale.h"

namespace memorial {
namespace {

constexpr double kLabelSize = 8;
constexpr double kLeftRoom = 58;   // three vertical dimensions with their labels
constexpr double kTopRoom = 16;    // "face comprimida"
constexpr double kBelowRoom = 41;  // the b dimension, its label and the scale
constexpr double kAxisReach = 14;  // how far the axis lines pass the right face
constexpr double kTick = 3;

constexpr plot::Rgb kCompressed{0xDD, 0xE6, 0xF2};
constexpr plot::Rgb kAxisBlue{0x1F, 0x4E, 0x8C};
constexpr plot::Rgb kBarFill{0x33, 0x33, 0x33};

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

}  // namespace

Extent DrawSection(Sketch& sketch, const SectionFigure& f, plot::Point topLeft, Extent room,
                   const TextWidth& measure) {
  const std::string axisLabel = "eixo de flexão";
  const double rightRoom = kAxisReach + 3 +
                           std::max(measure(axisLabel, kLabelSize, false),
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

  // The compressed zone, under the outline.
  const double compressed = f.neutralAxis ? std::clamp(*f.neutralAxis, 0.0, f.h) : 0;
  if (compressed > 0) sketch.rect({x0, y0}, bw, compressed * s, kCompressed, std::nullopt);
  sketch.rect({x0, y0}, bw, hh, std::nullopt, plot::Stroke{kInk, 1.2, {}});
  sketch.text({x0, y0 - 5}, "face comprimida", kLabelSize, plot::Anchor::Start, false, kGrey);

  if (f.barDiameterMm) {
    const double radius = std::max(*f.barDiameterMm / 20 * s, 1.0);
    for (const double across : {f.dl, f.b - f.dl}) {
      for (const double down : {f.dl, f.d}) {
        sketch.circle({x0 + across * s, depth(down)}, radius, kBarFill, {kInk, 0.5, {}});
      }
    }
  }

  // The bending axis through mid-height, and the neutral axis, labelled past the right face.
  const double right = x0 + bw + kAxisReach;
  const double mid = depth(f.h / 2);
  sketch.line({x0 - 6, mid}, {right, mid}, 0.8, kAxisBlue, {8, 2, 1.5, 2});
  sketch.text({right + 3, mid + 3}, axisLabel, kLabelSize, plot::Anchor::Start, false, kAxisBlue);
  if (f.neutralAxis && *f.neutralAxis > 0 && *f.neutralAxis < f.h) {
    const double y = depth(*f.neutralAxis);
    sketch.line({x0, y}, {right, y}, 0.8, kFailureRed, {3, 2});
    // Clear of the axis label when the two lines are close.
    double baseline = y + 3;
    if (std::fabs(y - mid) < 11) baseline = y > mid ? mid + 14 : mid - 8;
    sketch.text({right + 3, baseline}, f.neutralAxisLabel, kLabelSize, plot::Anchor::Start, false,
                kFailureRed);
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
  sketch.text({x0 + bw / 2, below + 24}, ScaleText(n), kLabelSize, plot::Anchor::Middle, false,
              kGrey);
  return {kLeftRoom + bw + rightRoom, kTopRoom + hh + kBelowRoom};
}

}  // namespace memorial
