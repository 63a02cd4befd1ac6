/*
 * Finds the strain plane on the pivot path whose axial resistance equals a given design force Nd.
 * Both functions build the path from the section, the concrete's parameters and the steel, then
 * evaluate ResistanceAt at the path's two ends. RangeOf returns those two forces. CapacityAt
 * refuses an Nd outside them and otherwise searches for the path point between them.
 */
#include "nbr/capacity.h"

#include <cmath>

#include "nbr/rootfinder.h"

namespace nbr {
namespace {

constexpr double kRelativeResidual = 1e-12;

}  // namespace

ForceRange RangeOf(const Section& section, const Materials& materials) {
  const PivotPath path = PivotPathOf(section, materials.concrete.params, materials.steel);
  return {ResistanceAt(section, materials, path, kPathStart).NRd,
          ResistanceAt(section, materials, path, kPathEnd).NRd};
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const Section& section,
                                                            const Materials& materials, double Nd) {
  const PivotPath path = PivotPathOf(section, materials.concrete.params, materials.steel);
  const PlaneResistance start = ResistanceAt(section, materials, path, kPathStart);
  const PlaneResistance end = ResistanceAt(section, materials, path, kPathEnd);
  // Written as a negated range test so that an Nd that is not a number fails the test and is
  // refused too.
  if (!(Nd >= start.NRd && Nd <= end.NRd)) {
    return ForceOutsideRange{Nd, {start.NRd, end.NRd}};
  }
  // Exact endpoints are returned as they are, without starting the root search.
  if (Nd == start.NRd) return start;
  if (Nd == end.NRd) return end;

  const auto excess = [&](double p) { return ResistanceAt(section, materials, path, p).NRd - Nd; };
  RootTolerance tolerance;
  // The residual scales with the force: Nd = 1000 gives a tolerance of 5e-10 on the force excess.
  tolerance.residual = kRelativeResidual / 2 * std::fabs(Nd);
  const RootBracket root =
      FindRoot(excess, kPathStart, start.NRd - Nd, kPathEnd, end.NRd - Nd, tolerance);
  return ResistanceAt(section, materials, path, ClosestOf(root));
}

}  // namespace nbr
