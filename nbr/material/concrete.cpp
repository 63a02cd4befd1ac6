#include "nbr/material/concrete.h"

#include <algorithm>
#include <cmath>

namespace nbr {

ClassParameters ClassParametersOf(double fckMPa) {
  if (fckMPa <= 50) return {0.002, 0.0035, 2, 0.8, 0.85};
  const double above50 = fckMPa - 50;
  const double below90 = std::pow((90 - fckMPa) / 100, 4);
  const double ecu = 0.0026 + 0.035 * below90;
  // At C90 the formula gives 2.6005 ‰, just past εcu = 2.6 ‰; a plateau beyond the
  // ultimate strain would make no sense.
  const double ec2 = std::min(0.002 + 0.000085 * std::pow(above50, 0.53), ecu);
  return {ec2, ecu, 1.4 + 23.4 * below90, 0.8 - above50 / 400, 0.85 * (1 - above50 / 200)};
}

Concrete ConcreteOfFck(double fckMPa, double gammaC) {
  return {fckMPa, gammaC, fckMPa / gammaC / 10, ClassParametersOf(fckMPa)};
}

Concrete ConcreteOfFcd(double fcdMPa, double gammaC) {
  const double fckMPa = fcdMPa * gammaC;
  return {fckMPa, gammaC, fcdMPa / 10, ClassParametersOf(fckMPa)};
}

}  // namespace nbr
