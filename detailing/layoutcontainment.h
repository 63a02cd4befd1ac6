#pragma once

#include <vector>

#include "nbr/section/section.h"

namespace detailing {

// Whether the bars of a lance stand where the bars of the lance above it stand, so each bar
// above laps on one below. A face of n bars (corners included, equally spaced) holds every
// position of a face of m bars when (n − 1) is a multiple of (m − 1): 2 in any, 3 in 5,
// 4 in 7, but not 3 in 4. Fewer than two bars on a face is no layout and holds nothing.
bool FaceHolds(int nBelow, int mAbove);

// Both pairs of faces: nx along the faces of length hx, ny along those of length hy, as in
// nbr::Layout. The two sections are taken equal; a change of section is the caller's to see.
bool LayoutHolds(int nxBelow, int nyBelow, int nxAbove, int nyAbove);
bool LayoutHolds(const nbr::Layout& below, const nbr::Layout& above);

// For every bar of the upper layout, in nbr::ForEachBar's order (face by face, corners
// once), whether a bar of the lower layout stands at its place. A bar without one needs a
// starter bar (espera) anchored in the lance below. All true when LayoutHolds.
std::vector<bool> BarsWithBarBelow(const nbr::Layout& below, const nbr::Layout& above);

// For every bar of the lower layout, in the same order, whether a bar of the upper layout
// stands at its place, so it goes on into the lance above by the lap; a bar without one
// stops under the slab.
std::vector<bool> BarsWithBarAbove(const nbr::Layout& below, const nbr::Layout& above);

}  // namespace detailing
