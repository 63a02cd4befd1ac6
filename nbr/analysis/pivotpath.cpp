#include "nbr/analysis/pivotpath.h"

#include <algorithm>

namespace nbr {

PivotPath PivotPathOf(double d, double h, const ClassParameters& params, const Steel& steel) {
  PivotPath path;
  path.d = d;
  path.h = h;
  path.ecu = params.ecu;
  path.ec2 = params.ec2;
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

StrainPlane PlaneAt(const PivotPath& path, double p) {
  p = std::clamp(p, kPathStart, kPathEnd);
  if (p < 2) {
    // Pivot A: the bottom bars at −10 ‰; the top strain sets the plane.
    const double top = p < 1 ? -kSteelStrainLimit * (1 - p) : path.ecu * (p - 1);
    const double aboveA = p < 1 ? kSteelStrainLimit * p : path.ecu * (p - 1) + kSteelStrainLimit;
    return {0, top, aboveA / path.d};
  }
  if (p < 3) {
    const double x = path.x23 + (p - 2) * (path.h - path.x23);
    return {0, path.ecu, path.ecu / x};
  }
  // Pivot C at εc2; the bottom fibre goes from 0 to εc2, so the strain difference from
  // C to the bottom is εc2·(4 − p), exact in p.
  return {path.yC, path.ec2, path.ec2 * (kPathEnd - p) / (path.h - path.yC)};
}

Domain DomainAt(const PivotPath& path, double p) {
  if (p < 1) return Domain::One;
  if (p < 2) return Domain::Two;
  if (p >= 3) return Domain::Five;
  const double x = path.x23 + (p - 2) * (path.h - path.x23);
  if (x < path.x34) return Domain::Three;
  if (x < path.d) return Domain::Four;
  return Domain::FourA;
}

double ParameterOfDepth(const PivotPath& path, double x) {
  return 2 + (x - path.x23) / (path.h - path.x23);
}

}  // namespace nbr
