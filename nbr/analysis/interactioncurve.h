#pragma once

#include <vector>

#include "nbr/analysis/planeresistance.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// The section's interaction curve: the planes of the pivot path from pure tension to
// uniform εc2, `steps` apart in the path parameter, with the boundaries of domains 3, 4
// and 4a among them so that a plot's domain parts meet.
std::vector<PlaneResistance> InteractionCurve(const Section& section, const Materials& materials,
                                              int steps = 800);

}  // namespace nbr
