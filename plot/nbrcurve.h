#pragma once

#include "nbr/material/materials.h"
#include "nbr/section/section.h"
#include "plot/chart.h"

namespace plot {

// The section's interaction curve by the full NBR 6118 model, from pure tension to
// uniform compression, its parts named by domain ("1" to "5"); the domain boundaries
// are points of the curve, so its parts join.
Curve NbrCurve(const nbr::Section& section, const nbr::Materials& materials);

}  // namespace plot
