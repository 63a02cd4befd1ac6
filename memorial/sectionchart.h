#pragma once

#include <string>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"

namespace memorial {

// The N–M interaction curve of the checked section by the full model, with the design
// point (γn·Nd, Md,cálc), as the design dialog marks it, and the capacity (γn·Nd, MRd)
// beside it; when no plane resists γn·Nd, the design point alone, outside the curve.
ChartFigure SectionChart(const nbr::CheckResult& check, const std::string& caption,
                         const modRun::NumberFormat& format);

}  // namespace memorial
