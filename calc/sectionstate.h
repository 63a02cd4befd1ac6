#pragma once

namespace modRun {

// The seven inputs of a section, in the units of the window: MPa, cm, cm², kN.
struct SectionInputs {
  float fcdMPa = 0;
  float fydMPa = 0;
  float b = 0;
  float d = 0;
  float dl = 0;
  float Nd = 0;
  float As1 = 0;
};

// Every working quantity of one calculation. The grid answer uses float, and each
// quantity is rounded once when stored; the exact-root search reuses the same
// formulas in double.
template <typename Real>
struct BasicSectionState {
  // inputs
  Real fcdMPa = 0, fydMPa = 0, b = 0, d = 0, dl = 0, Nd = 0, As1 = 0;
  // derived from the inputs
  Real h = 0, Ac = 0, As = 0, Ro = 0, fcd = 0, fyd = 0, eyd = 0;
  // the scan
  Real x0 = 0, xLim = 0, x = 0;
  Real ec = 0, es = 0, esl = 0, ss = 0, ssl = 0, y = 0;
  Real Rcc = 0, Rsc = 0, Rst = 0, MRd = 0, NRd = 0;
};

using SectionState = BasicSectionState<float>;

}  // namespace modRun
