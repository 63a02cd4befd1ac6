/*
 * Fixes the depths that split the pivot path from d, h and the strain limits, maps a parameter p
 * to its domain, and inverts PlaneAt's neutral-axis depth on the stretch from 2 to 3.
 */
#include "nbr/analysis/pivotpath.h"

namespace nbr {

PivotPath PivotPathOf(double d, double h, const ClassParameters& params, const Steel& steel) {
  PivotPath path;
  path.d = d;
  path.h = h;
  path.ecu = params.ecu;
  path.ec2 = params.ec2;
  // Similar triangles: with εcu at 3,5 ‰ against the steel's 10 ‰, d = 50 gives x23 = 3,5/13,5·50
  // ≈ 12,96.
  path.x23 = params.ecu / (params.ecu + kSteelStrainLimit) * d;
  path.x34 = params.ecu / (params.ecu + steel.eyd) * d;
  path.yC = (1 - params.ec2 / params.ecu) * path.h;
  return path;
}

PivotPath PivotPathOf(const SectionView& view, const ClassParameters& params, const Steel& steel) {
  return PivotPathOf(view.d, view.H, params, steel);
}

PivotPath PivotPathOf(const Section& section, const ClassParameters& params, const Steel& steel) {
  return PivotPathOf(EffectiveDepthOf(section), HeightOf(section), params, steel);
}

Domain DomainAt(const PivotPath& path, double p) {
  if (p < 1) return Domain::One;
  if (p < 2) return Domain::Two;
  if (p >= 3) return Domain::Five;
  // The same depth PlaneAt builds, so the domain and the plane agree at each p.
  const double x = path.x23 + (p - 2) * (path.h - path.x23);
  if (x < path.x34) return Domain::Three;
  if (x < path.d) return Domain::Four;
  return Domain::FourA;
}

double ParameterOfDepth(const PivotPath& path, double x) {
  return 2 + (x - path.x23) / (path.h - path.x23);
}

}  // namespace nbr
