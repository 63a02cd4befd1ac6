/*
 * Recomputes a section's resistance curve, routing every float store and division through one
 * Checked<float> whose failure flag is shared by Prepare, BoundsOf and each EvaluateStep. Prepare
 * derives the section quantities once, then each domain's x range from BoundsOf is walked in 0.1
 * steps, and every step's state is handed to the observer. Any failure seen after Prepare or after
 * a step ends the run as CalculationFailure.
 */
#pragma once

// The scan as it was before the fast path: every store and division checked, one step at
// a time. The tests hold the fast scan to it where arithmetic fails (overflow, division
// by zero), where plainscan.h does not look.

#include "calc/buildable.h"
#include "calc/checkedarithmetic.h"
#include "calc/scanstep.h"
#include "calc/solvesection.h"

namespace checkedscan {

using modRun::Checked;
using modRun::Domain;
using modRun::SectionState;

inline bool Prepare(SectionState& s, Checked<float>& c) {
  s.h = c.store(double{s.d} + s.dl);
  s.Ac = c.store(double{s.b} * s.h);
  s.As = c.store(4 * double{s.As1});
  s.Ro = c.store(c.div(100 * double{s.As}, s.Ac));
  s.fcd = c.store(double{s.fcdMPa} / 10);
  s.fyd = c.store(double{s.fydMPa} / 10);
  s.eyd = c.store(100 * double{s.fyd} / 21000);
  // Zeroed so the loop test NRd < Nd starts from nothing.
  s.NRd = 0;
  s.MRd = 0;
  return !c.failed();
}

struct ScanBounds {
  float x0;
  float xLim;
};

inline ScanBounds BoundsOf(Domain scan, const SectionState& s, Checked<float>& c) {
  switch (scan) {
    case Domain::Two:
      // Two ends where ThreeFour begins, at d/3.85, so the ranges join: d = 38 gives about 9.87.
      return {0, c.store(s.d / 3.85)};
    case Domain::ThreeFour:
      return {c.store(s.d / 3.85), s.d};
    case Domain::FourAFive:
      return {s.d, c.store(s.h / 0.8)};
  }
  return {0, 0};
}

// stopAtNd as SolveSection, without it the full curve as TraceScans.
template <typename Observer>
modRun::Solution CheckedScan(const modRun::SectionInputs& in, bool stopAtNd, Observer&& observer) {
  modRun::Solution result;
  SectionState& s = result.state;
  s.fcdMPa = in.fcdMPa;
  s.fydMPa = in.fydMPa;
  s.b = in.b;
  s.d = in.d;
  s.dl = in.dl;
  s.Nd = in.Nd;
  s.As1 = in.As1;

  Checked<float> c;
  if (modRun::FirstBuildProblem(in) || !Prepare(s, c)) {
    result.outcome = modRun::Outcome::CalculationFailure;
    return result;
  }
  // A Nd that is zero, negative or NaN fails this test and returns before any scanning.
  if (stopAtNd && !(s.Nd > 0)) {
    result.outcome = modRun::Outcome::NoSolution;
    return result;
  }

  for (const Domain scan : modRun::kAllDomains) {
    const ScanBounds bounds = BoundsOf(scan, s, c);
    s.x0 = bounds.x0;
    s.xLim = bounds.xLim;
    s.x = s.x0;
    // Steps are counted separately for each domain.
    int& steps = result.steps[static_cast<int>(scan)];
    while ((!stopAtNd || s.NRd < s.Nd) && s.x < s.xLim) {
      modRun::EvaluateStep(s, scan, c);
      if (c.failed()) {
        result.outcome = modRun::Outcome::CalculationFailure;
        return result;
      }
      ++steps;
      result.previousDomain = result.domain;
      result.previousX = result.stepX;
      result.domain = scan;
      result.stepX = s.x;
      observer(static_cast<const SectionState&>(s), scan);
      const float next = c.store(double{s.x} + 0.1);
      // Once the float spacing exceeds 0.2, x + 0.1 rounds back to x (at 2^21 the spacing is
      // 0.25), so the loop stops here instead of never ending.
      if (next == s.x) break;
      s.x = next;
    }
    if (stopAtNd && s.NRd >= s.Nd) {
      result.outcome = modRun::Outcome::Solved;
      return result;
    }
  }
  // Without stopAtNd, finishing every domain is itself the result.
  result.outcome = stopAtNd ? modRun::Outcome::NoSolution : modRun::Outcome::Solved;
  return result;
}

inline modRun::Solution CheckedSolve(const modRun::SectionInputs& in) {
  return CheckedScan(in, true, [](const SectionState&, Domain) {});
}

}  // namespace checkedscan
