/*
 * Evaluates the section and bar limits declared in the header as plain formulas. Each takes cm, kN
 * and mm as the header states, and none keeps any state.
 */
#include "nbr/code/rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nbr {

double GammaN(double smallestDimension) {
  if (smallestDimension >= kDimensionWithoutGammaN) return 1;
  return kGammaNBase - kGammaNPerCm * smallestDimension;
}

double MinimumMoment(double Nd, double h) {
  return Nd * (kMinimumMomentBase + kMinimumMomentPerHeight * h);
}

double MinimumSteel(double Nd, double fyd, double Ac) {
  return std::max(kMinimumSteelForceFactor * Nd / fyd, kMinimumSteelAreaRatio * Ac);
}

double MaximumSteel(double Ac) { return kMaximumSteelOfArea * Ac; }

// The side in cm is turned into mm (×10) and then divided by 8, so a 20 cm side gives 25 mm.
double MaximumBarDiameter(double smallestDimension) { return smallestDimension * 10 / 8; }

double BarArea(double diameterMm) {
  const double cm = diameterMm / 10;
  return std::numbers::pi * cm * cm / 4;
}

// This is the inverse of BarArea: 0.785 cm² gives sqrt(4·0.785/π) ≈ 1 cm, which is 10 mm.
double DiameterOfArea(double areaCm2) { return 10 * std::sqrt(4 * areaCm2 / std::numbers::pi); }

double BarSpacingLimit(double smallestDimension) { return std::min(2 * smallestDimension, 40.0); }

}  // namespace nbr
