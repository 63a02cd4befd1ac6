#pragma once

#include "calc/numberformat.h"
#include "nbr/code/design.h"
#include "plot/chart.h"

namespace ui {

// The design dialog's small plot: the full model's curve of the section with the chosen
// bars (with As,max when the design found none) and the design point (γn·Nd, Md,cálc).
plot::Chart DesignChart(const nbr::DesignResult& design, const modRun::NumberFormat& format);

}  // namespace ui
