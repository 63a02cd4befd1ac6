#pragma once

#include "calc/numberformat.h"
#include "plot/contourchart.h"
#include "plot/drawing.h"
#include "plot/layout.h"

namespace plot {

// Narrower pages are laid out this wide and left to the renderer to scale down.
inline constexpr double kMinimumContourWidth = 360;

// The contour chart on a page: Mx across and My up at one scale, so that a circle of
// capacity looks round; the grid and 1-2-5 ticks labelled in `format`; the axes through
// the origin; each curve closed; each mark as a dot with its tag on a white halo; the
// legend and the caption under the frame, wrapped to the page. The ranges take in the
// origin, every curve and every mark. The drawing is the page's size, or larger when the
// page is too small for its texts and a useful frame.
Drawing LayOutContour(const ContourChart& chart, const modRun::NumberFormat& format, Size page);

}  // namespace plot
