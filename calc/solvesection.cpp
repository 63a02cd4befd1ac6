#include "calc/solvesection.h"

#include "calc/buildable.h"
#include "calc/checkedarithmetic.h"
#include "calc/scanstep.h"

namespace modRun {
namespace {

struct ScanBounds {
  float x0;
  float xLim;
};

// Derives the section quantities in their fixed order; false on a failure.
bool Prepare(SectionState& s, Checked<float>& c) {
  s.h = c.store(double{s.d} + s.dl);
  s.Ac = c.store(double{s.b} * s.h);
  s.As = c.store(4 * double{s.As1});
  s.Ro = c.store(c.div(100 * double{s.As}, s.Ac));
  s.fcd = c.store(double{s.fcdMPa} / 10);
  s.fyd = c.store(double{s.fydMPa} / 10);
  s.eyd = c.store(100 * double{s.fyd} / 21000);
  s.NRd = 0;
  s.MRd = 0;
  return !c.failed();
}

ScanBounds BoundsOf(Domain scan, const SectionState& s, Checked<float>& c) {
  switch (scan) {
    case Domain::Two:
      return {0, c.store(s.d / 3.85)};
    case Domain::ThreeFour:
      return {c.store(s.d / 3.85), s.d};
    case Domain::FourAFive:
      return {s.d, c.store(s.h / 0.8)};
  }
  return {0, 0};
}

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

  Checked<float> c;
  if (FirstBuildProblem(in) || !Prepare(s, c)) {
    result.outcome = Outcome::CalculationFailure;
    return result;
  }
  // Only compression is designed here; with Nd <= 0 no step could be meaningful.
  if (stopAtNd && !(s.Nd > 0)) {
    result.outcome = Outcome::NoSolution;
    return result;
  }

  for (const Domain scan : kAllDomains) {
    const ScanBounds bounds = BoundsOf(scan, s, c);
    s.x0 = bounds.x0;
    s.xLim = bounds.xLim;
    s.x = s.x0;
    int& steps = result.steps[static_cast<int>(scan)];
    while ((!stopAtNd || s.NRd < s.Nd) && s.x < s.xLim) {
      EvaluateStep(s, scan, c);
      if (c.failed()) {
        result.outcome = Outcome::CalculationFailure;
        return result;
      }
      ++steps;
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
