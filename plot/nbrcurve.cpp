/*
 * Turns the full-model interaction curve into a plot curve split into parts named by domain code.
 * At a domain change the new point is appended to both the old part and the new one, so adjacent
 * parts share it.
 */
#include "plot/nbrcurve.h"

#include "nbr/analysis/domain.h"
#include "nbr/analysis/interactioncurve.h"
#include "plot/appendpoint.h"

namespace plot {

Curve NbrCurve(const nbr::Section& section, const nbr::Materials& materials) {
  Curve curve{"modelo completo da NBR 6118", {}};
  // Empty until the first point, so nothing is joined before it.
  std::string_view previous;
  for (const nbr::PlaneResistance& r : nbr::InteractionCurve(section, materials)) {
    const std::string_view domain = nbr::DomainCode(r.domain);
    // A boundary point ends one part and starts the next.
    if (!previous.empty() && domain != previous) AppendPoint(curve, previous, {r.NRd, r.MRd});
    AppendPoint(curve, domain, {r.NRd, r.MRd});
    previous = domain;
  }
  return curve;
}

}  // namespace plot
