#pragma once

#include "calc/domain.h"
#include "calc/solvesection.h"

namespace modRun {

// Continues a scan from the record's x one checked step at a time, every store and
// division checked, to the scan's end; false when a step fails.
bool ContinueScanChecked(Solution& result, Domain scan, bool stopAtNd,
                         const StepObserver& observer);

}  // namespace modRun
