#pragma once

#include "calc/numberformat.h"
#include "plot/chart.h"
#include "plot/drawing.h"

namespace plot {

// A page size in device-independent units (about one CSS pixel).
struct Size {
  double width = 0;
  double height = 0;
};

// The page of a plot written to a file, the tool's SVG and the window's saved plot alike.
inline constexpr Size kFilePage{960, 700};

// Narrower pages are laid out this wide and left to the renderer to scale down, so a
// small window shows a smaller plot rather than texts on top of each other.
inline constexpr double kMinimumPageWidth = 480;

// The chart on a page: the title; the grid and the 1-2-5 ticks labelled in `format`,
// as many as fit; the axes through the origin; each curve in its own line style with
// its domains coloured; the design point with dashed guides to the axes and its label
// in the nearest free place, inside the curve where it can; the legend under the axis
// title, and the caption, both wrapped to the page. The ranges take in the origin and
// the design point. The drawing is the page's size, or larger when the page is too
// small for its texts and a useful frame.
Drawing LayOut(const Chart& chart, const modRun::NumberFormat& format, Size page);

}  // namespace plot
