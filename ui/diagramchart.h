#pragma once

#include "calc/numberformat.h"
#include "calc/solvesection.h"
#include "plot/chart.h"

namespace ui {

// The diagram window's chart of a section the main window solved: the curve of its
// 0.1 cm scan with the design point (Nd, MRd) as the window shows it, and over it the
// full NBR 6118 curve of the same section and materials with the rectangular block.
plot::Chart DiagramChart(const modRun::Solution& solution, const modRun::NumberFormat& format);

}  // namespace ui
