#include "cad/columnsection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cad/dimension.h"
#include "cad/labels.h"
#include "cad/layers.h"

namespace cad {
namespace {

// Where a section point lies in the drawing.
Point At(const ColumnSection& s, double x, double y) { return {s.hy / 2 + y, s.hx / 2 + x}; }

Polyline Rectangle(Point a, Point b, Layer layer) {
  return Polyline{{a, {b.x, a.y}, b, {a.x, b.y}}, true, layer};
}

// The stirrup along its centreline, and its two 135° hooks at the top-left corner, each
// 5·φt and at least 5 cm long, into the core.
void DrawStirrup(Drawing& d, const ColumnSection& s) {
  const double inset = s.stirrupCover + s.stirrupMm / 20;
  if (!(s.stirrupMm > 0) || !(2 * inset < std::min(s.hx, s.hy))) return;
  const Point low{inset, inset};
  const Point high{s.hy - inset, s.hx - inset};
  d.primitives.emplace_back(Rectangle(low, high, Layer::Estribos));
  const double hook = std::max(5 * s.stirrupMm / 10, 5.0) / std::sqrt(2.0);
  const Point corner{low.x, high.y};
  const double t = s.stirrupMm / 10;  // the hooks side by side, one stirrup apart
  d.primitives.emplace_back(
      Line{{corner.x + t, corner.y}, {corner.x + t + hook, corner.y - hook}, Layer::Estribos});
  d.primitives.emplace_back(
      Line{{corner.x, corner.y - t}, {corner.x + hook, corner.y - t - hook}, Layer::Estribos});
}

// A tie from stirrup to stirrup, just outside the bars it binds, its ends bent back as
// hooks.
void DrawTie(Drawing& d, const ColumnSection& s, const SectionTie& tie) {
  const double inset = s.stirrupCover + s.stirrupMm / 20;
  const double pass = tie.barDiameterMm / 20 + s.stirrupMm / 20;
  const double hook = std::max(5 * s.stirrupMm / 10, 5.0) / std::sqrt(2.0);
  if (tie.acrossHy) {
    const double y = At(s, tie.at, 0).y + pass;
    d.primitives.emplace_back(Polyline{
        {{inset + hook, y - hook}, {inset, y}, {s.hy - inset, y}, {s.hy - inset - hook, y - hook}},
        false,
        Layer::Estribos});
  } else {
    const double x = At(s, 0, tie.at).x + pass;
    d.primitives.emplace_back(Polyline{
        {{x - hook, inset + hook}, {x, inset}, {x, s.hx - inset}, {x - hook, s.hx - inset - hook}},
        false,
        Layer::Estribos});
  }
}

}  // namespace

std::string SectionTitle(double hy, double hx) {
  return "Seção " + NumberText(hy) + " × " + NumberText(hx);
}

Drawing DrawColumnSection(const ColumnSection& s, double scale) {
  Drawing d;
  const double th = TextHeight(scale);
  d.primitives.emplace_back(Rectangle({0, 0}, {s.hy, s.hx}, Layer::Forma));
  DrawStirrup(d, s);
  if (s.stirrupMm > 0) {
    for (const SectionTie& tie : s.ties) DrawTie(d, s, tie);
  }
  for (const SectionBar& bar : s.bars) {
    d.primitives.emplace_back(Circle{At(s, bar.x, bar.y), bar.diameterMm / 20, Layer::Armadura});
  }

  // hy below, hx on the left.
  AddDimension(d, {0, -2 * th}, {s.hy, -2 * th}, {0, 0}, {s.hy, 0}, NumberText(s.hy), th);
  AddDimension(d, {-2 * th, 0}, {-2 * th, s.hx}, {0, 0}, {0, s.hx}, NumberText(s.hx), th);

  // The labels on the right, from the top down; a leader from each group's label to the
  // bar of the group nearest to it.
  const double left = s.hy + 2 * th;
  const double step = 1.7 * th;
  double y = s.hx - th / 2;
  for (std::size_t g = 0; g < s.groupLabels.size(); ++g) {
    d.primitives.emplace_back(
        Text{{left, y}, s.groupLabels[g], th, HAlign::Left, VAlign::Middle, 0, Layer::Texto});
    const SectionBar* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const SectionBar& bar : s.bars) {
      if (bar.group != g) continue;
      const Point p = At(s, bar.x, bar.y);
      const double distance = std::hypot(left - p.x, y - p.y);
      if (distance < best) {
        best = distance;
        nearest = &bar;
      }
    }
    if (nearest) {
      const Point p = At(s, nearest->x, nearest->y);
      const double r = nearest->diameterMm / 20;
      const double dx = left - th / 4 - p.x, dy = y - p.y;
      const double length = std::hypot(dx, dy);
      if (length > r) {
        d.primitives.emplace_back(
            Line{{p.x + dx / length * r, p.y + dy / length * r}, {left - th / 4, y}, Layer::Texto});
      }
    }
    y -= step;
  }
  for (const std::string* label : {&s.stirrupLabel, &s.tieLabel}) {
    if (label->empty()) continue;
    d.primitives.emplace_back(
        Text{{left, y}, *label, th, HAlign::Left, VAlign::Middle, 0, Layer::Texto});
    y -= step;
  }

  // The title and the scale under the width's dimension.
  if (!s.title.empty()) {
    d.primitives.emplace_back(
        Text{{s.hy / 2, -3.5 * th}, s.title, th, HAlign::Centre, VAlign::Top, 0, Layer::Texto});
  }
  d.primitives.emplace_back(Text{{s.hy / 2, -3.5 * th - step},
                                 "escala 1:" + NumberText(scale, 0),
                                 th,
                                 HAlign::Centre,
                                 VAlign::Top,
                                 0,
                                 Layer::Texto});
  return d;
}

}  // namespace cad
