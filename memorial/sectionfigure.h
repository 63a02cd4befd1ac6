#pragma once

#include <optional>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"
#include "nbr/code/column.h"

namespace memorial {

// How the bars of a figure were given.
enum class BarsGiven {
  ByArea,      // a check by the area of one bar: φ follows from it
  ByDiameter,  // a commercial diameter, chosen by a design or given
};

// The section of a check drawn with its bars, its stirrup and, when `plane` is set, the
// neutral line of the plane that resists the design force; with the list of its data.
SectionFigure SectionFigureOf(const nbr::CheckResult& check, BarsGiven given, bool plane,
                              const modRun::NumberFormat& format);

// The section alone, before any bars (a design that found none): d' and d only when d' was
// given, since without the bars it is not known.
SectionFigure OutlineFigureOf(const nbr::PreparedColumn& column,
                              const modRun::NumberFormat& format);

}  // namespace memorial
