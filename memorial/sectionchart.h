#pragma once

#include <string>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"

namespace memorial {

// The N–M interaction curve of the checked section in direction x by the full model, with
// the design point (γn·Nd, Md,cálc), as the design dialog marks it, and the capacity beside
// it: (γn·Nd, MRd), or under an inclined plane (γn·Nd, MRd,xx), what direction x alone
// resists; when no plane resists γn·Nd, the design point alone, outside the curve.
ChartFigure SectionChart(const nbr::CheckResult& check, const std::string& caption,
                         const modRun::NumberFormat& format);

}  // namespace memorial
