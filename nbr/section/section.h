#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace nbr {

// Bars along the faces: nx on each of the two faces of length hx (corners included), ny on
// each face of length hy; 2×2 is four corner bars.
struct Layout {
  int nx = 2;
  int ny = 2;
};

// The most bars a face may take: far past any column's (spacing rules allow a few dozen),
// and small enough that a check's work stays bounded.
inline constexpr int kMostBarsPerFace = 999;

// Counted in 64 bits, so that a layout not yet refused cannot overflow; past int the
// count is held at its largest value, which no check ever reaches.
inline int BarCount(const Layout& layout) {
  const long long count = 2LL * layout.nx + 2LL * layout.ny - 4;
  return static_cast<int>(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
}

// A rectangle hx × hy (cm) with equal bars of barArea (cm²), their axes at dl from the
// faces. Direction x runs along hx: the moment Mx compresses a face of length hy and is
// resisted over the depth hx. Today's b × h section with Md is hy = b, hx = h, Mx = Md.
struct Section {
  double hx = 0;
  double hy = 0;
  double dl = 0;
  Layout layout;
  double barArea = 0;
};

// One bar's axis (cm from the centroid) and area (cm²).
struct Bar {
  double x = 0;
  double y = 0;
  double area = 0;
};

inline double AreaOf(const Section& s) { return s.hx * s.hy; }
inline double SmallestDimensionOf(const Section& s) { return std::min(s.hx, s.hy); }
inline double LargestDimensionOf(const Section& s) { return std::max(s.hx, s.hy); }
inline double SteelAreaOf(const Section& s) { return BarCount(s.layout) * s.barArea; }
// The depth of the section in direction x, and of its farthest bars from the face there.
inline double HeightOf(const Section& s) { return s.hx; }
inline double EffectiveDepthOf(const Section& s) { return s.hx - s.dl; }

// The depths (from one face, cm) of the bar rows parallel to that face: `count` rows
// equally spaced from dl to length − dl, the last one exactly length − dl.
std::vector<double> RowDepths(double length, double dl, int count);
// The depth of row i of them (0 ≤ i < count, count ≥ 2), without building the list.
double RowDepth(double length, double dl, int count, int i);

// Every bar, face by face, corners once.
std::vector<Bar> BarsOf(const Section& section);

// Calls f(bar) for the same bars in the same order, without building the list.
template <typename Function>
void ForEachBar(const Section& s, const Function& f) {
  if (s.layout.nx < 2 || s.layout.ny < 2) return;
  const double halfX = s.hx / 2;
  const double halfY = s.hy / 2;
  // Along x the rows of the faces of length hx; along y those of length hy.
  for (int i = 0; i < s.layout.nx; ++i) {
    const double x = halfX - RowDepth(s.hx, s.dl, s.layout.nx, i);
    if (i == 0 || i + 1 == s.layout.nx) {
      for (int j = 0; j < s.layout.ny; ++j) {
        f(Bar{x, halfY - RowDepth(s.hy, s.dl, s.layout.ny, j), s.barArea});
      }
    } else {
      f(Bar{x, halfY - s.dl, s.barArea});
      f(Bar{x, -(halfY - s.dl), s.barArea});
    }
  }
}

}  // namespace nbr
