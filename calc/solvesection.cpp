#include "calc/solvesection.h"

#include "calc/buildable.h"
#include "calc/checkedsteps.h"
#include "calc/scansetup.h"

namespace modRun {
namespace {

// The one scan loop behind both the stopping run and the full curve.
Solution RunScans(const SectionInputs& in, bool stopAtNd, const StepObserver& observer) {
  Solution result;
  SectionState& s = result.state;
  s.fcdMPa = in.fcdMPa;
  s.fydMPa = in.fydMPa;
  s.b = in.b;
  s.d = in.d;
  s.dl = in.dl;
  s.Nd = in.Nd;
  s.As1 = in.As1;

  if (FirstBuildProblem(in) || !PrepareSection(s)) {
    result.outcome = Outcome::CalculationFailure;
    return result;
  }
  // Only compression is designed here; with Nd <= 0 no step could be meaningful.
  if (stopAtNd && !(s.Nd > 0)) {
    result.outcome = Outcome::NoSolution;
    return result;
  }

  for (const Domain scan : kAllDomains) {
    StartScan(s, scan);
    if (!ContinueScanChecked(result, scan, stopAtNd, observer)) {
      result.outcome = Outcome::CalculationFailure;
      return result;
    }
    // Reaching Nd exactly counts as solved.
    if (stopAtNd && s.NRd >= s.Nd) {
      result.outcome = Outcome::Solved;
      return result;
    }
  }
  result.outcome = stopAtNd ? Outcome::NoSolution : Outcome::Solved;
  return result;
}

}  // namespace

Solution SolveSection(const SectionInputs& inputs) { return RunScans(inputs, true, {}); }

Solution TraceScans(const SectionInputs& inputs, const StepObserver& observer) {
  return RunScans(inputs, false, observer);
}

}  // namespace modRun
