#pragma once

#include <algorithm>

namespace nbr {

// A rectangle b × h with two bars of area As1 at depth dl from the top and two at depth
// d. Lengths in cm, areas in cm². Depths are measured down from the top (compressed)
// face; moments are taken about mid-height.
struct Section {
  double b = 0;
  double d = 0;
  double dl = 0;
  double As1 = 0;
};

inline double HeightOf(const Section& s) { return s.d + s.dl; }
inline double AreaOf(const Section& s) { return s.b * HeightOf(s); }
inline double SmallestDimensionOf(const Section& s) { return std::min(s.b, HeightOf(s)); }
inline double SteelAreaOf(const Section& s) { return 4 * s.As1; }

}  // namespace nbr
