#pragma once

// The scan written plainly from its formulas, with no failure checks: the reference that
// the optimized scan must match bit for bit, in the tests and in the benchmark. Every
// assignment is evaluated in double from the stored floats, left to right as written,
// and rounded once to float when stored; x advances one float addition at a time.
// Sections whose arithmetic fails are judged by checkedscan.h instead.

#include "calc/domain.h"
#include "calc/sectionstate.h"
#include "calc/solvesection.h"

namespace plainscan {

using modRun::Domain;
using modRun::SectionState;

// GCC and Clang convert as IEEE 754 does: beyond the float range comes infinity, which
// this loop does not look at.
inline float Store(double value) { return static_cast<float>(value); }

inline double StressOf(float e, const SectionState& s) {
  if (e < s.eyd) return double{e} * s.fyd / s.eyd;
  return s.fyd;
}

inline void Prepare(SectionState& s) {
  s.h = Store(double{s.d} + s.dl);
  s.Ac = Store(double{s.b} * s.h);
  s.As = Store(4 * double{s.As1});
  s.Ro = Store(100 * double{s.As} / s.Ac);
  s.fcd = Store(double{s.fcdMPa} / 10);
  s.fyd = Store(double{s.fydMPa} / 10);
  s.eyd = Store(100 * double{s.fyd} / 21000);
  s.NRd = 0;
  s.MRd = 0;
}

inline void SetBounds(SectionState& s, Domain scan) {
  switch (scan) {
    case Domain::Two:
      s.x0 = 0;
      s.xLim = Store(s.d / 3.85);
      return;
    case Domain::ThreeFour:
      s.x0 = Store(s.d / 3.85);
      s.xLim = s.d;
      return;
    case Domain::FourAFive:
      s.x0 = s.d;
      s.xLim = Store(s.h / 0.8);
      return;
  }
}

// One step at s.x, each scan's rows in their order.
inline void Step(SectionState& s, Domain scan) {
  const double x = s.x;
  switch (scan) {
    case Domain::Two:
      s.esl = Store((x - s.dl) / (s.d - x));
      s.ssl = Store(StressOf(s.esl, s));
      s.y = Store(0.8 * x);
      s.Rcc = Store(0.85 * s.fcd * s.b * s.y);
      s.Rsc = Store(2 * double{s.As1} * s.ssl);
      s.Rst = Store(2 * double{s.As1} * s.fyd);
      s.MRd = Store((double{s.Rst} + s.Rsc) * (s.h / 2.0 - s.dl) + s.Rcc * (s.h / 2.0 - 0.4 * x));
      s.NRd = Store(double{s.Rcc} - s.Rst + s.Rsc);
      return;
    case Domain::ThreeFour:
      s.es = Store(0.35 * (s.d - x) / x);
      s.ss = Store(StressOf(s.es, s));
      s.esl = Store(0.35 * (x - s.dl) / x);
      s.ssl = Store(StressOf(s.esl, s));
      s.y = Store(0.8 * x);
      s.Rcc = Store(0.85 * s.fcd * s.b * s.y);
      s.Rsc = Store(2 * double{s.As1} * s.ssl);
      s.Rst = Store(2 * double{s.As1} * s.ss);
      s.MRd = Store((double{s.Rst} + s.Rsc) * (s.h / 2.0 - s.dl) + s.Rcc * (s.h / 2.0 - 0.4 * x));
      s.NRd = Store(double{s.Rcc} - s.Rst + s.Rsc);
      return;
    case Domain::FourAFive:
      s.ec = Store(0.2 / (1 - 0.43 * s.h / x));
      s.es = Store(0.35 * (x - s.d) / x);
      s.ss = Store(StressOf(s.es, s));
      s.esl = Store(s.ec * (x - s.dl) / x);
      s.ssl = Store(StressOf(s.esl, s));
      s.y = Store(0.8 * x);
      s.Rcc = Store(0.85 * s.fcd * s.b * s.y);
      s.Rsc = Store(2 * double{s.As1} * s.ssl);
      s.Rst = Store(2 * double{s.As1} * s.ss);
      s.MRd = Store((double{s.Rsc} - s.Rst) * (s.h / 2.0 - s.dl) + s.Rcc * (double{s.h} - s.y) / 2);
      s.NRd = Store(double{s.Rcc} + s.Rst + s.Rsc);
      return;
  }
}

// The three scans; stopAtNd as SolveSection, without it the full curve as TraceScans,
// calling observer(record, scan) after every step. Outcome is Solved or NoSolution.
template <typename Observer>
modRun::Solution PlainScan(const modRun::SectionInputs& in, bool stopAtNd, Observer&& observer) {
  modRun::Solution r;
  SectionState& s = r.state;
  s.fcdMPa = in.fcdMPa;
  s.fydMPa = in.fydMPa;
  s.b = in.b;
  s.d = in.d;
  s.dl = in.dl;
  s.Nd = in.Nd;
  s.As1 = in.As1;
  Prepare(s);
  if (stopAtNd && !(s.Nd > 0)) {
    r.outcome = modRun::Outcome::NoSolution;
    return r;
  }
  for (const Domain scan : modRun::kAllDomains) {
    SetBounds(s, scan);
    s.x = s.x0;
    while ((!stopAtNd || s.NRd < s.Nd) && s.x < s.xLim) {
      Step(s, scan);
      ++r.steps[static_cast<int>(scan)];
      r.previousDomain = r.domain;
      r.previousX = r.stepX;
      r.domain = scan;
      r.stepX = s.x;
      observer(static_cast<const SectionState&>(s), scan);
      const float next = Store(double{s.x} + 0.1);
      if (next == s.x) break;
      s.x = next;
    }
    if (stopAtNd && s.NRd >= s.Nd) {
      r.outcome = modRun::Outcome::Solved;
      return r;
    }
  }
  r.outcome = stopAtNd ? modRun::Outcome::NoSolution : modRun::Outcome::Solved;
  return r;
}

inline modRun::Solution PlainSolve(const modRun::SectionInputs& in) {
  return PlainScan(in, true, [](const SectionState&, Domain) {});
}

}  // namespace plainscan
