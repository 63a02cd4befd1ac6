#pragma once

#include <string>

#include "calc/numberformat.h"
#include "nbr/analysis/oblique.h"
#include "nbr/code/check.h"
#include "nbr/member/membercolumn.h"
#include "plot/contourchart.h"

namespace plot {

// The resisting contour of the section at Nd over `directions` planes, every one inclined
// (with the rectangular block its 0,9·αc·fcd throughout, as the minimum envelope is
// checked); empty when no plane resists Nd.
ContourCurve ResistingContour(const nbr::Section& section, const nbr::Materials& materials,
                              double Nd, int directions = 72);

// The ellipse (Mx/a)² + (My/b)² = 1 in `points` points.
ContourCurve EllipseCurve(double a, double b, int points = 96);

// A section's Mx–My plot at its design force: the contour, the capacities on the axes
// where the rectangular block makes them differ, the approximate interaction's curve when
// the check uses it, the first-order minimum ellipse when both directions are checked and
// the demand (Mx, My).
ContourChart SectionContourChart(const nbr::CheckResult& check, const modRun::NumberFormat& format);

// A member's: the contour at γn·Nd, the minimum envelope with its second order, and the
// situations' demands, the governing one stronger.
ContourChart MemberContourChart(const nbr::MemberCheckResult& answer,
                                const modRun::NumberFormat& format);

}  // namespace plot
