#pragma once

#include "calc/domain.h"
#include "calc/solvesection.h"

namespace modRun {

// Continues a scan from the record's x one checked step at a time, every store and
// division checked, to the scan's end; false when a step fails. The batched scan hands
// over here from the start of a batch that holds a failure, so that the failure surfaces
// at the same step, with the same record and counts, as when every step was checked.
bool ContinueScanChecked(Solution& result, Domain scan, bool stopAtNd,
                         const StepObserver& observer);

}  // namespace modRun
