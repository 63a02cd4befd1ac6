#include "detailing/layoutcontainment.h"

namespace detailing {

namespace {

// Position i of `above` bars along a face (0 … above − 1) meets a position of `below` bars
// when i·(below − 1)/(above − 1) is whole.
bool PositionHeld(int i, int below, int above) {
  if (below < 2 || above < 2) return false;
  return (i * (below - 1)) % (above - 1) == 0;
}

}  // namespace

bool FaceHolds(int nBelow, int mAbove) {
  if (nBelow < 2 || mAbove < 2) return false;
  return (nBelow - 1) % (mAbove - 1) == 0;
}

bool LayoutHolds(int nxBelow, int nyBelow, int nxAbove, int nyAbove) {
  return FaceHolds(nxBelow, nxAbove) && FaceHolds(nyBelow, nyAbove);
}

bool LayoutHolds(const nbr::Layout& below, const nbr::Layout& above) {
  return LayoutHolds(below.nx, below.ny, above.nx, above.ny);
}

std::vector<bool> BarsWithBarBelow(const nbr::Layout& below, const nbr::Layout& above) {
  std::vector<bool> held;
  if (above.nx < 2 || above.ny < 2) return held;
  held.reserve(static_cast<std::size_t>(nbr::BarCount(above)));
  // The same walk as nbr::ForEachBar: rows along x, the two end rows whole, the others
  // one bar on each face of length hx.
  for (int i = 0; i < above.nx; ++i) {
    const bool rowHeld = PositionHeld(i, below.nx, above.nx);
    if (i == 0 || i + 1 == above.nx) {
      for (int j = 0; j < above.ny; ++j) {
        held.push_back(rowHeld && PositionHeld(j, below.ny, above.ny));
      }
    } else {
      // Both bars sit on the faces of length hx, which the lower layout always has.
      held.push_back(rowHeld && below.ny >= 2);
      held.push_back(rowHeld && below.ny >= 2);
    }
  }
  return held;
}

}  // namespace detailing
