#pragma once

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/anchorage.h"

namespace memorial {

// The anchorage of straight vertical bars as the memorial writes it, one row per quantity:
// its symbol, its formula with the numbers put in, and its value (8.2.5, 9.3 to 9.5).

// fct,m, fctd, fbd, fyd, ℓb and ℓb,nec of a bar in its concrete.
Table AnchorageTable(const nbr::NecessaryAnchorage& anchorage, const modRun::NumberFormat& format);

// The same, then the lap ℓ0c or ℓ0t and its length rounded up to 5 cm.
Table LapTable(const nbr::Lap& lap, const modRun::NumberFormat& format);

}  // namespace memorial
