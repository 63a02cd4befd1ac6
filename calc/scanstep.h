#pragma once

#include "calc/checkedarithmetic.h"
#include "calc/domain.h"
#include "calc/sectionstate.h"

namespace modRun {

// Steel stress in kN/cm² for a strain in percent: linear up to eyd, then fyd.
// Only strains at or above eyd are capped; large shortening keeps the linear value.
template <typename Real>
double StressOf(Real e, const BasicSectionState<Real>& s, Checked<Real>& c) {
  if (e < s.eyd) return c.div(double{e} * s.fyd, s.eyd);
  return s.fyd;
}

// Evaluates the strains, stresses, forces, MRd and NRd of one scan step at s.x.
// Every assignment is computed in double from the stored values (left to right, as
// written) and rounded once when stored; the caller checks c.failed() afterwards.
template <typename Real>
void EvaluateStep(BasicSectionState<Real>& s, Domain scan, Checked<Real>& c) {
  const double x = s.x;
  switch (scan) {
    case Domain::Two:
      // Bottom pair stretched 1 %.
      s.esl = c.store(c.div(x - s.dl, s.d - x));
      break;
    case Domain::ThreeFour:
      // Top fibre shortened 0.35 %.
      s.es = c.store(c.div(0.35 * (s.d - x), x));
      s.ss = c.store(StressOf(s.es, s, c));
      s.esl = c.store(c.div(0.35 * (x - s.dl), x));
      break;
    case Domain::FourAFive:
      // Pivot of 0.2 % at 0.43·h for the top fibre and the top pair; the bottom
      // pair deliberately keeps the 0.35 % rule of the previous scan.
      s.ec = c.store(c.div(0.2, 1 - c.div(0.43 * s.h, x)));
      s.es = c.store(c.div(0.35 * (x - s.d), x));
      s.ss = c.store(StressOf(s.es, s, c));
      s.esl = c.store(c.div(s.ec * (x - s.dl), x));
      break;
  }
  s.ssl = c.store(StressOf(s.esl, s, c));
  s.y = c.store(0.8 * x);
  s.Rcc = c.store(0.85 * s.fcd * s.b * s.y);
  s.Rsc = c.store(2 * double{s.As1} * s.ssl);
  if (scan == Domain::Two) {
    s.Rst = c.store(2 * double{s.As1} * s.fyd);
  } else {
    s.Rst = c.store(2 * double{s.As1} * s.ss);
  }
  if (scan == Domain::FourAFive) {
    s.MRd = c.store((double{s.Rsc} - s.Rst) * (s.h / 2.0 - s.dl) + s.Rcc * (double{s.h} - s.y) / 2);
    s.NRd = c.store(double{s.Rcc} + s.Rst + s.Rsc);
  } else {
    s.MRd = c.store((double{s.Rst} + s.Rsc) * (s.h / 2.0 - s.dl) + s.Rcc * (s.h / 2.0 - 0.4 * x));
    s.NRd = c.store(double{s.Rcc} - s.Rst + s.Rsc);
  }
}

}  // namespace modRun
