#pragma once

#include <string>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"
#include "nbr/member/membercolumn.h"

namespace memorial {

// The section's Mx–My contour at the design force with the demand and, when both
// directions are checked, the first-order minimum ellipse.
ContourFigure SectionContourFigure(const nbr::CheckResult& check, const std::string& number,
                                   const modRun::NumberFormat& format);

// A member's: the contour, the four situations and the minimum envelope with its second
// order.
ContourFigure MemberContourFigure(const nbr::MemberCheckResult& answer, const std::string& number,
                                  const modRun::NumberFormat& format);

}  // namespace memorial
