#pragma once

#include <optional>
#include <vector>

#include "nbr/analysis/concreteresultant.h"
#include "nbr/analysis/domain.h"
#include "nbr/analysis/pivotpath.h"
#include "nbr/analysis/sectionview.h"
#include "nbr/analysis/strainplane.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// A row of bars under a plane.
struct RowState {
  double depth = 0;   // cm from the compressed face or corner
  int count = 1;      // bars in the row
  double strain = 0;  // compression positive
  double stress = 0;  // kN/cm²
  double force = 0;   // kN, the whole row
  double lever = 0;   // cm from the centroid along u, towards the compressed side
  double across = 0;  // cm from the centroid along v (inclined planes)
};

// What a plane resists, with the parts a calculation memorial shows.
struct PlaneResistance {
  double p = 0;  // where the plane lies on the pivot path
  Domain domain = Domain::One;
  Direction u;
  StrainPlane plane;
  std::optional<double> x;     // neutral axis; none for uniform strain
  ConcreteResultant concrete;  // lever along u
  double concreteAcross = 0;   // its line of action along v (inclined planes)
  std::vector<RowState> rows;  // by depth: the first row is the most compressed
  double NRd = 0;              // kN
  double MRd = 0;  // kN·cm about the centroid along u, positive with that side compressed
  double Mx = 0;   // kN·cm: the moment's components, Σ σ·dA·x and Σ σ·dA·y
  double My = 0;
};

// The rectangular block's stress on inclined planes (17.2.2 e).
inline constexpr double kInclinedBlockFactor = 0.9;

// The plane at p of the view's pivot path. `inclinedBlock` applies the factor above even
// along an axis (the points of a minimum-moment ellipse); inclined views always take it.
PlaneResistance ResistanceAt(const SectionView& view, const Materials& materials,
                             const PivotPath& path, double p, bool inclinedBlock = false);

// Direction x: today's uniaxial model.
PlaneResistance ResistanceAt(const Section& section, const Materials& materials,
                             const PivotPath& path, double p);

// NRd alone of the plane at p: the same sum as ResistanceAt's, to the bit, without the
// parts it keeps for the memorial (a root search on the force needs nothing else).
double ForceAt(const SectionView& view, const Materials& materials, const PivotPath& path, double p,
               bool inclinedBlock = false);

// The moment's components Mx and My alone of the plane at p, to the bit ResistanceAt's,
// for a contour's point read as two numbers; p to build the whole plane where one is kept.
struct PlaneMoments {
  double Mx = 0;
  double My = 0;
  double p = 0;
};
PlaneMoments MomentsAt(const SectionView& view, const Materials& materials, const PivotPath& path,
                       double p, bool inclinedBlock = false);

// MRd alone of the plane at p, to the bit ResistanceAt's, for a capacity read as one number.
double MomentAt(const SectionView& view, const Materials& materials, const PivotPath& path,
                double p, bool inclinedBlock = false);

}  // namespace nbr
