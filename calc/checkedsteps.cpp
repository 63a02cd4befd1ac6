/*
 * Advances one scan a checked float step at a time, writing into the shared Solution record: its
 * state, the scan's step count, and the last two step positions and domains.
 */
#include "calc/checkedsteps.h"

#include "calc/checkedarithmetic.h"
#include "calc/scanstep.h"

namespace modRun {

bool ContinueScanChecked(Solution& result, Domain scan, bool stopAtNd,
                         const StepObserver& observer) {
  SectionState& s = result.state;
  int& steps = result.steps[static_cast<int>(scan)];
  Checked<float> c;
  while ((!stopAtNd || s.NRd < s.Nd) && s.x < s.xLim) {
    EvaluateStep(s, scan, c);
    if (c.failed()) return false;
    ++steps;
    // The old record shifts to previous first, so the pair brackets Nd when the loop ends.
    result.previousDomain = result.domain;
    result.previousX = result.stepX;
    result.domain = scan;
    result.stepX = s.x;
    if (observer) observer(s, scan);
    const float next = c.store(double{s.x} + 0.1);
    // Beyond about 2^21 cm a float no longer moves by 0.1: end the scan there.
    if (next == s.x) break;
    s.x = next;
  }
  return true;
}

}  // namespace modRun
