/*
 * Finds a diameter's kg/m in kNominalBars by exact match: 12.5 gives 0.963, and 12 gives none.
 */
#include "detailing/barmass.h"

namespace detailing {

std::optional<double> LinearMass(double diameterMm) {
  for (const NominalBar& bar : kNominalBars) {
    if (bar.diameterMm == diameterMm) return bar.kgPerM;
  }
  return std::nullopt;
}

}  // namespace detailing
