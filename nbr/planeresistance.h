#pragma once

#include <optional>

#include "nbr/concreteresultant.h"
#include "nbr/domain.h"
#include "nbr/materials.h"
#include "nbr/pivotpath.h"
#include "nbr/section.h"
#include "nbr/strainplane.h"

namespace nbr {

// One pair of bars: two of As1 at the same depth.
struct BarPair {
  double depth = 0;   // cm from the top
  double strain = 0;  // compression positive
  double stress = 0;  // kN/cm²
  double force = 0;   // kN, both bars
  double lever = 0;   // cm above mid-height
};

// What a plane resists, with the parts a calculation memorial shows.
struct PlaneResistance {
  double p = 0;  // where the plane lies on the pivot path
  Domain domain = Domain::One;
  StrainPlane plane;
  std::optional<double> x;  // neutral axis; none for uniform strain
  ConcreteResultant concrete;
  BarPair top;
  BarPair bottom;
  double NRd = 0;  // kN
  double MRd = 0;  // kN·cm about mid-height, positive with the top compressed
};

PlaneResistance ResistanceAt(const Section& section, const Materials& materials,
                             const PivotPath& path, double p);

}  // namespace nbr
