/*
 * Builds a steel from fyk or fyd in MPa; dividing by 10 gives kN/cm², and εyd = fyd/Es (CA-50 with
 * γs 1.15 gives 43.48 and 0.00207).
 */
#include "nbr/material/steel.h"

namespace nbr {

Steel SteelOfFyk(double fykMPa, double gammaS) {
  const double fyd = fykMPa / gammaS / 10;
  return {fykMPa, gammaS, fyd, kSteelModulus, fyd / kSteelModulus};
}

Steel SteelOfFyd(double fydMPa, double gammaS) {
  const double fyd = fydMPa / 10;
  return {fydMPa * gammaS, gammaS, fyd, kSteelModulus, fyd / kSteelModulus};
}

}  // namespace nbr
