/*
 * Computes the bond strength, the basic and necessary anchorage lengths and the lap lengths of a
 * straight bar. Each step builds on the one before it: BondStrengthOf feeds BasicAnchorageOf,
 * which feeds NecessaryAnchorageOf, which feeds LapOf. Every result keeps the terms of its
 * formula. Diameters arrive in mm and are divided by 10 wherever they become cm lengths.
 */
#include "nbr/code/anchorage.h"

#include <algorithm>
#include <cmath>

namespace nbr {

double Eta1(BarSurface surface) {
  switch (surface) {
    case BarSurface::Smooth:
      return 1.0;
    case BarSurface::Indented:
      return 1.4;
    case BarSurface::Ribbed:
      return 2.25;
  }
  // Reached only for a value outside the three enumerators.
  return 1.0;
}

std::optional<BarSurface> SurfaceOfFyk(double fykMPa) {
  // The comparisons are exact, so fyk must be exactly one of the three grades' values.
  if (fykMPa == 250) return BarSurface::Smooth;
  if (fykMPa == 500) return BarSurface::Ribbed;
  if (fykMPa == 600) return BarSurface::Indented;
  return std::nullopt;
}

double MeanTensileStrength(double fckMPa) {
  // cbrt of fck² is fck^(2/3): fck 25 gives 0.3·cbrt(625) ≈ 2.56 MPa.
  if (fckMPa <= 50) return 0.3 * std::cbrt(fckMPa * fckMPa);
  return 2.12 * std::log(1 + 0.11 * fckMPa);
}

BondStrength BondStrengthOf(const BondInput& input) {
  BondStrength b;
  b.fckMPa = input.fckMPa;
  b.fctm = MeanTensileStrength(input.fckMPa);
  b.gammaC = input.gammaC;
  b.fctd = 0.7 * b.fctm / input.gammaC;
  b.eta1 = Eta1(input.surface);
  b.eta2 = 1;
  // For φ 32 this gives 1.0 and for φ 40 it gives 0.92, so η3 only falls from 32 mm up.
  b.eta3 = input.barMm < 32 ? 1.0 : (132 - input.barMm) / 100;
  b.fbd = b.eta1 * b.eta2 * b.eta3 * b.fctd;
  return b;
}

BasicAnchorage BasicAnchorageOf(const BondInput& input) {
  BasicAnchorage a;
  a.bond = BondStrengthOf(input);
  a.barMm = input.barMm;
  a.fyd = input.fykMPa / input.gammaS;
  // φ is in cm, and fyd/fbd has no unit, so byBond and the 25φ minimum are in cm.
  const double phi = input.barMm / 10;
  a.byBond = phi / 4 * (a.fyd / a.bond.fbd);
  a.minimum = 25 * phi;
  a.lb = std::max(a.byBond, a.minimum);
  return a;
}

NecessaryAnchorage NecessaryAnchorageOf(const BondInput& input) {
  NecessaryAnchorage n;
  n.basic = BasicAnchorageOf(input);
  n.computed = n.alpha * n.basic.lb * n.areaRatio;
  n.fromLb = 0.3 * n.basic.lb;
  // 10·barMm/10 is 10φ in cm: a φ 16 mm bar gives 16 cm.
  n.fromBar = 10 * input.barMm / 10;
  n.lbNec = std::max({n.computed, n.fromLb, n.fromBar, n.absolute});
  return n;
}

std::optional<Lap> LapOf(const BondInput& input, LapKind kind) {
  // A φ 32 bar is still lapped; only a larger one gets none.
  if (input.barMm > kLargestLappedBar) return std::nullopt;
  Lap lap;
  lap.kind = kind;
  lap.anchorage = NecessaryAnchorageOf(input);
  const double lb = lap.anchorage.basic.lb;
  if (kind == LapKind::Tension) {
    lap.alpha0t = 2.0;
    // In tension the bound 0.3·α0t·ℓb grows with α0t, while compression uses 0.6·ℓb.
    lap.fromLb = 0.3 * lap.alpha0t * lb;
  } else {
    lap.alpha0t = 1;
    lap.fromLb = 0.6 * lb;
  }
  lap.computed = lap.alpha0t * lap.anchorage.lbNec;
  lap.fromBar = 15 * input.barMm / 10;
  lap.exact = std::max({lap.computed, lap.fromLb, lap.fromBar, lap.absolute});
  lap.length = RoundUpTo(lap.exact, kLapStep);
  return lap;
}

double RoundUpTo(double length, double step) {
  // 1e-9 of a step: far below any length that matters, far above the rounding of the
  // arithmetic that made it.
  return std::ceil(length / step - 1e-9) * step;
}

}  // namespace nbr
