#pragma once

#include <algorithm>
#include <vector>

namespace nbr {

// Bars along the faces: nx on each of the two faces of length hx (corners included), ny on
// each face of length hy; 2×2 is four corner bars.
struct Layout {
  int nx = 2;
  int ny = 2;
};

inline int BarCount(const Layout& layout) { return 2 * layout.nx + 2 * layout.ny - 4; }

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

}  // namespace nbr
