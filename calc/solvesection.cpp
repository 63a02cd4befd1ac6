/*
 * Both entry points run the fastest scan path; SolveSection stops at Nd without an observer, while
 * TraceScans runs every scan through with the caller's observer.
 */
#include "calc/solvesection.h"

#include "calc/scanpath.h"

namespace modRun {

Solution SolveSection(const SectionInputs& inputs) {
  return RunScans(FastestScanPath(), inputs, true, {});
}

Solution TraceScans(const SectionInputs& inputs, const StepObserver& observer) {
  return RunScans(FastestScanPath(), inputs, false, observer);
}

}  // namespace modRun
