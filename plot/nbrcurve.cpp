#include "plot/nbrcurve.h"

#include <algorithm>
#include <vector>

#include "nbr/domain.h"
#include "nbr/pivotpath.h"
#include "nbr/planeresistance.h"
#include "plot/appendpoint.h"

namespace plot {

Curve NbrCurve(const nbr::Section& section, const nbr::Materials& materials) {
  const nbr::PivotPath path = nbr::PivotPathOf(section, materials.concrete.params, materials.steel);
  // Evenly along the path, plus each boundary of domains 3, 4 and 4a inside it.
  constexpr int kSteps = 800;
  std::vector<double> parameters;
  for (int i = 0; i <= kSteps; ++i) {
    parameters.push_back(nbr::kPathStart + (nbr::kPathEnd - nbr::kPathStart) * i / kSteps);
  }
  for (const double x : {path.x34, path.d}) {
    if (x > path.x23 && x < path.h) parameters.push_back(nbr::ParameterOfDepth(path, x));
  }
  std::sort(parameters.begin(), parameters.end());

  Curve curve{"modelo completo da NBR 6118", {}};
  std::string_view previous;
  for (const double p : parameters) {
    const nbr::PlaneResistance r = nbr::ResistanceAt(section, materials, path, p);
    const std::string_view domain = nbr::DomainCode(r.domain);
    // A boundary point ends one part and starts the next.
    if (!previous.empty() && domain != previous) {
      AppendPoint(curve, previous, {r.NRd, r.MRd});
    }
    AppendPoint(curve, domain, {r.NRd, r.MRd});
    previous = domain;
  }
  return curve;
}

}  // namespace plot
