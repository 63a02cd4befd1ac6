#include "detailing/layoutcontainment.h"

namespace detailing {

namespace {

// Position i of `own` bars along a face (0 … own − 1) meets a position of `other` bars
// when i·(other − 1)/(own − 1) is whole.
bool PositionMeets(int i, int own, int other) {
  if (own < 2 || other < 2) return false;
  return (i * (other - 1)) % (own - 1) == 0;
}

// Which bars of `own` meet a bar of `other`, in nbr::ForEachBar's order.
std::vector<bool> BarsMeeting(const nbr::Layout& own, const nbr::Layout& other) {
  std::vector<bool> meets;
  if (own.nx < 2 || own.ny < 2) return meets;
  meets.reserve(static_cast<std::size_t>(nbr::BarCount(own)));
  const bool otherExists = other.nx >= 2 && other.ny >= 2;
  // The same walk as nbr::ForEachBar: rows along x, the two end rows whole, the others
  // one bar on each face of length hx.
  for (int i = 0; i < own.nx; ++i) {
    const bool row = otherExists && PositionMeets(i, own.nx, other.nx);
    if (i == 0 || i + 1 == own.nx) {
      for (int j = 0; j < own.ny; ++j) meets.push_back(row && PositionMeets(j, own.ny, other.ny));
    } else {
      // Both bars sit on the faces of length hx, which every layout has.
      meets.push_back(row);
      meets.push_back(row);
    }
  }
  return meets;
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
  return BarsMeeting(above, below);
}

std::vector<bool> BarsWithBarAbove(const nbr::Layout& below, const nbr::Layout& above) {
  return BarsMeeting(below, above);
}

}  // namespace detailing
