#include "nbr/analysis/sectionview.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
    const int bars = end ? faceBars : 2;
    view.rows.push_back({RowDepth(length, s.dl, count, i), 0, bars, s.barArea, bars * s.barArea});
  }
  view.H = length;
  view.width = alongX ? s.hy : s.hx;
  view.d = count == 0 ? length : view.rows.back().depth;
}

struct Point {
  double x = 0;
  double y = 0;
};

Point Between(Point a, Point b, double f) { return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)}; }

// The chord between two points of the same line across the section, measured along
// v = (−s, c): from the points themselves, never from the line's offset divided by a
// small sine or cosine, which loses the chord's digits near an axis.
Chord ChordBetween(Point a, Point b, Direction u) {
  const double va = -a.x * u.s + a.y * u.c;
  const double vb = -b.x * u.s + b.y * u.c;
  return {std::fabs(va - vb), (va + vb) / 2};
}

// `eachBar(f)` calls f for each of the section's `bars` bars, in ForEachBar's order (the
// sort below is not stable, so the order fixes the rows' order at equal depths).
template <typename EachBar>
void Fill(const Section& s, Direction u, std::size_t bars, const EachBar& eachBar,
          SectionView& view) {
  view.u = u;
  view.alongAxis = IsAlongAxis(u);
  if (view.alongAxis) {
    AxisRows(s, u.s == 0, view);
    return;
  }
  const double ac = std::fabs(u.c);
  const double as = std::fabs(u.s);
  view.H = s.hx * ac + s.hy * as;
  const double top = view.H / 2;
  // Sized once and written in place: no growth check at every bar.
  view.rows.resize(bars);
  std::size_t i = 0;
  eachBar([&](const Bar& bar) {
    const double depth = top - (bar.x * u.c + bar.y * u.s);
    view.rows[i++] = {depth, -bar.x * u.s + bar.y * u.c, 1, bar.area, bar.area};
  });
  std::sort(view.rows.begin(), view.rows.end(),
            [](const BarRow& a, const BarRow& b) { return a.depth < b.depth; });
  view.d = view.rows.empty() ? view.H : view.rows.back().depth;
  // The corners: the most compressed one, its neighbours along x and along y, and the
  // farthest, at depths 0, hx·|c|, hy·|s| and H.
  const double sx = u.c > 0 ? 1 : -1;
  const double sy = u.s > 0 ? 1 : -1;
  const Point first{sx * s.hx / 2, sy * s.hy / 2};
  const Point alongX{-first.x, first.y};
  const Point alongY{first.x, -first.y};
  const Point last{-first.x, -first.y};
  const double depthX = s.hx * ac;
  const double depthY = s.hy * as;
  // At the shallower neighbour the chord meets the edge from the first corner to the deeper
  // one; at the deeper neighbour, the edge from the shallower one to the last corner.
  const bool xFirst = depthX <= depthY;
  const Point near = xFirst ? alongX : alongY;
  const Point far = xFirst ? alongY : alongX;
  const double z1 = std::min(depthX, depthY);
  const double z2 = std::max(depthX, depthY);
  const Chord chords[4] = {ChordBetween(first, first, u),
                           ChordBetween(near, Between(first, far, z1 / z2), u),
                           ChordBetween(far, Between(near, last, (z2 - z1) / (view.H - z1)), u),
                           ChordBetween(last, last, u)};
  const double depths[4] = {0, z1, z2, view.H};
  for (int i = 0; i < 4; ++i) {
    view.chordDepths[i] = depths[i];
    view.chordLengths[i] = chords[i].length;
    view.chordMiddles[i] = chords[i].middle;
  }
  for (int i = 0; i < 3; ++i) {
    view.chordSpans[i] = depths[i + 1] - depths[i];
    view.chordLengthSteps[i] = chords[i + 1].length - chords[i].length;
    view.chordMiddleSteps[i] = chords[i + 1].middle - chords[i].middle;
  }
}

}  // namespace

SectionView ViewOf(const Section& s, Direction u) {
  SectionView view;
  const std::size_t bars = s.layout.nx >= 2 && s.layout.ny >= 2 ? BarCount(s.layout) : 0;
  Fill(
      s, u, bars, [&](const auto& f) { ForEachBar(s, f); }, view);
  return view;
}

void ViewInto(const Section& s, const std::vector<Bar>& bars, Direction u, SectionView& view) {
  std::vector<BarRow> rows = std::move(view.rows);
  rows.clear();
  view = SectionView{};
  view.rows = std::move(rows);
  Fill(
      s, u, bars.size(),
      [&](const auto& f) {
        for (const Bar& bar : bars) f(bar);
      },
      view);
}

}  // namespace nbr
