/*
 * Samples the pivot path at steps + 1 evenly spaced parameters, adds the parameters of the depths
 * x34 and d where they lie strictly between x23 and h, sorts them into path order and evaluates
 * the section's resistance once per parameter.
 */
#include "nbr/analysis/interactioncurve.h"

#include <algorithm>

#include "nbr/analysis/pivotpath.h"

namespace nbr {

std::vector<PlaneResistance> InteractionCurve(const Section& section, const Materials& materials,
                                              int steps) {
  const PivotPath path = PivotPathOf(section, materials.concrete.params, materials.steel);
  std::vector<double> parameters;
  for (int i = 0; i <= steps; ++i) {
    parameters.push_back(kPathStart + (kPathEnd - kPathStart) * i / steps);
  }
  for (const double x : {path.x34, path.d}) {
    if (x > path.x23 && x < path.h) parameters.push_back(ParameterOfDepth(path, x));
  }
  // Sorting places the inserted boundary parameters among the even samples, so consecutive planes
  // follow the path.
  std::sort(parameters.begin(), parameters.end());
  std::vector<PlaneResistance> planes;
  for (const double p : parameters) planes.push_back(ResistanceAt(section, materials, path, p));
  return planes;
}

}  // namespace nbr
