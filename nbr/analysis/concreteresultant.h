#pragma once

#include "nbr/analysis/strainplane.h"
#include "nbr/material/concrete.h"

namespace nbr {

// The resultant of the concrete stresses of a plane: its force (kN, compression
// positive) and the distance of its line of action above mid-height (cm).
struct ConcreteResultant {
  double force = 0;
  double lever = 0;
};

// Both diagrams in closed form over the depth of a b × h rectangle; concrete takes no
// tension.
ConcreteResultant ConcreteResultantOf(const StrainPlane& plane, double b, double h,
                                      const Concrete& concrete, StressBlock block);

}  // namespace nbr
