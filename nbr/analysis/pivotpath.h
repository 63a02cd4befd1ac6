#pragma once

#include <algorithm>

#include "nbr/analysis/domain.h"
#include "nbr/analysis/sectionview.h"
#include "nbr/analysis/strainplane.h"
#include "nbr/material/concrete.h"
#include "nbr/material/steel.h"
#include "nbr/section/section.h"

namespace nbr {

// One parameter p walks every ultimate strain plane of a section (NBR 6118:2014,
// 17.2.2), and NRd never decreases along it:
//   0 … 1  domain 1, pivot A: top strain from −10 ‰ (uniform tension) to 0;
//   1 … 2  domain 2, pivot A: top strain from 0 to εcu;
//   2 … 3  domains 3, 4, 4a, pivot B: neutral axis from x23 to h, linearly;
//   3 … 4  domain 5, pivot C: bottom strain from 0 to εc2 (uniform εc2).
inline constexpr double kPathStart = 0;
inline constexpr double kPathEnd = 4;

// The quantities of a section and its materials that fix the path.
struct PivotPath {
  double d = 0;
  double h = 0;
  double ecu = 0;
  double ec2 = 0;
  double x23 = 0;  // end of domain 2: εcu at the top with 10 ‰ in the bottom bars
  double x34 = 0;  // end of domain 3: the bottom bars reach εyd
  double yC = 0;   // depth of pivot C, the fibre at εc2 in domain 5
};

// For the deepest bars at d of a section h deep along the plane's direction.
PivotPath PivotPathOf(double d, double h, const ClassParameters& params, const Steel& steel);
PivotPath PivotPathOf(const SectionView& view, const ClassParameters& params, const Steel& steel);
// Direction x.
PivotPath PivotPathOf(const Section& section, const ClassParameters& params, const Steel& steel);

// The plane at p (held to [0, 4]). Inline: every step of every root search asks for one.
inline StrainPlane PlaneAt(const PivotPath& path, double p) {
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

Domain DomainAt(const PivotPath& path, double p);

// The p of the plane with the neutral axis at x, for x from x23 to h (domains 3 to 4a).
double ParameterOfDepth(const PivotPath& path, double x);

}  // namespace nbr
