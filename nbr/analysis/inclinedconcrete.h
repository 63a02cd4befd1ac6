#pragma once

#include "nbr/analysis/sectionview.h"
#include "nbr/analysis/strainplane.h"
#include "nbr/material/concrete.h"

namespace nbr {

// The concrete's resultant for a plane inclined to the sides: its force (kN) and its line
// of action, `lever` cm from the centroid along u and `across` cm along v.
struct InclinedResultant {
  double force = 0;
  double lever = 0;
  double across = 0;
};

// Over the rectangle seen from an inclined direction, depths from the compressed corner.
// The rectangular block's stress is multiplied by `blockFactor` (0,9 for inclined planes,
// 17.2.2 e); the parabola-rectangle takes none. Exact: polynomial pieces between the
// corners' depths and the strain boundaries, the parabola's power in closed form where it
// would otherwise be steep.
InclinedResultant InclinedConcreteOf(const StrainPlane& plane, const SectionView& view,
                                     const Concrete& concrete, StressBlock block,
                                     double blockFactor);
// Its force alone, to the bit InclinedConcreteOf's.
double InclinedConcreteForce(const StrainPlane& plane, const SectionView& view,
                             const Concrete& concrete, StressBlock block, double blockFactor);

}  // namespace nbr
