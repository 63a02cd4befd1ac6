#include "nbr/analysis/sectionview.h"

#include <algorithm>
#include <cmath>

namespace nbr {
namespace {

// Along an axis, rows parallel to the compressed face, with today's depths: the corner
// rows hold the bars of the compressed face, the others two bars each.
void AxisRows(const Section& s, bool alongX, SectionView& view) {
  const double length = alongX ? s.hx : s.hy;
  const int rows = alongX ? s.layout.nx : s.layout.ny;
  const int faceBars = alongX ? s.layout.ny : s.layout.nx;
  const int count = rows < 2 ? 0 : rows;
  view.rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    const bool end = i == 0 || i + 1 == count;
    view.rows.push_back({RowDepth(length, s.dl, count, i), 0, end ? faceBars : 2, s.barArea});
  }
  view.H = length;
  view.width = alongX ? s.hy : s.hx;
  view.d = count == 0 ? length : view.rows.back().depth;
}

// The chord of the line p·u = t across the rectangle, as an interval along v.
Chord ChordOfLine(double hx, double hy, Direction u, double t) {
  // p = t·u + r·v, v = (−s, c): |t·c − r·s| ≤ hx/2 and |t·s + r·c| ≤ hy/2.
  const double c = u.c;
  const double s = u.s;
  double low1 = (t * c - hx / 2) / s;
  double high1 = (t * c + hx / 2) / s;
  if (low1 > high1) std::swap(low1, high1);
  double low2 = (-hy / 2 - t * s) / c;
  double high2 = (hy / 2 - t * s) / c;
  if (low2 > high2) std::swap(low2, high2);
  const double low = std::max(low1, low2);
  const double high = std::min(high1, high2);
  if (!(high > low)) return {0, (low + high) / 2};
  return {high - low, (low + high) / 2};
}

}  // namespace

SectionView ViewOf(const Section& s, Direction u) {
  SectionView view;
  view.u = u;
  view.alongAxis = IsAlongAxis(u);
  if (view.alongAxis) {
    AxisRows(s, u.s == 0, view);
    return view;
  }
  const double ac = std::fabs(u.c);
  const double as = std::fabs(u.s);
  view.H = s.hx * ac + s.hy * as;
  const double top = view.H / 2;
  const std::vector<Bar> bars = BarsOf(s);
  view.rows.reserve(bars.size());
  for (const Bar& bar : bars) {
    const double depth = top - (bar.x * u.c + bar.y * u.s);
    view.rows.push_back({depth, -bar.x * u.s + bar.y * u.c, 1, bar.area});
  }
  std::sort(view.rows.begin(), view.rows.end(),
            [](const BarRow& a, const BarRow& b) { return a.depth < b.depth; });
  view.d = view.rows.empty() ? view.H : view.rows.back().depth;
  const double z1 = std::min(s.hx * ac, s.hy * as);
  const double z2 = std::max(s.hx * ac, s.hy * as);
  const double depths[4] = {0, z1, z2, view.H};
  const Chord corner = ChordOfLine(s.hx, s.hy, u, top);
  for (int i = 0; i < 4; ++i) {
    view.chordDepths[i] = depths[i];
    // The two ends are the corners themselves: a chord of no length.
    const Chord chord = i == 0   ? Chord{0, corner.middle}
                        : i == 3 ? Chord{0, -corner.middle}
                                 : ChordOfLine(s.hx, s.hy, u, top - depths[i]);
    view.chordLengths[i] = chord.length;
    view.chordMiddles[i] = chord.middle;
  }
  return view;
}

Chord ChordAt(const SectionView& view, double z) {
  int i = 0;
  while (i < 2 && z > view.chordDepths[i + 1]) ++i;
  const double z0 = view.chordDepths[i];
  const double z1 = view.chordDepths[i + 1];
  const double f = z1 > z0 ? (z - z0) / (z1 - z0) : 0;
  return {view.chordLengths[i] + f * (view.chordLengths[i + 1] - view.chordLengths[i]),
          view.chordMiddles[i] + f * (view.chordMiddles[i + 1] - view.chordMiddles[i])};
}

}  // namespace nbr
