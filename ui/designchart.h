#pragma once

#include "calc/numberformat.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "plot/chart.h"

namespace ui {

// The design dialog's N–M plot in direction x: the full model's curve of the section with
// the chosen bars (with As,max when the design found none) and the design point (γn·Nd,
// Md,cálc), or (γn·Nd, |Mx|) when both directions are checked.
plot::Chart DesignChart(const nbr::DesignResult& design, const modRun::NumberFormat& format);

// The same for bars given.
plot::Chart CheckChart(const nbr::CheckResult& check, const modRun::NumberFormat& format);

}  // namespace ui
