#pragma once

#include "calc/domain.h"
#include "calc/sectionstate.h"

namespace modRun {

// Derives h, Ac, As, Ro, fcd, fyd and eyd in their fixed order and clears NRd and MRd;
// false on a division by zero or a value that does not fit a float.
bool PrepareSection(SectionState& s);

// Sets the scan's x0 and xLim and starts x at x0. Only h/0.8 can exceed the float range
// (h above 0.8·FLT_MAX); its bound then reads 0 and scan 3 is empty, as it always was.
void StartScan(SectionState& s, Domain scan);

}  // namespace modRun
