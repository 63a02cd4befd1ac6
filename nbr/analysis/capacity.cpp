#include "nbr/analysis/capacity.h"

#include <cmath>

#include "nbr/analysis/rootfinder.h"

namespace nbr {
namespace {

constexpr double kRelativeResidual = 1e-12;

}  // namespace

ForceRange RangeOf(const SectionView& view, const Materials& materials, bool inclinedBlock) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  return {ResistanceAt(view, materials, path, kPathStart, inclinedBlock).NRd,
          ResistanceAt(view, materials, path, kPathEnd, inclinedBlock).NRd};
}

ForceRange RangeOf(const Section& section, const Materials& materials) {
  return RangeOf(ViewOf(section, {1, 0}), materials);
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const SectionView& view,
                                                            const Materials& materials, double Nd,
                                                            bool inclinedBlock) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  const auto at = [&](double p) { return ResistanceAt(view, materials, path, p, inclinedBlock); };
  const PlaneResistance start = at(kPathStart);
  const PlaneResistance end = at(kPathEnd);
  if (!(Nd >= start.NRd && Nd <= end.NRd)) {
    return ForceOutsideRange{Nd, {start.NRd, end.NRd}};
  }
  if (Nd == start.NRd) return start;
  if (Nd == end.NRd) return end;

  const auto excess = [&](double p) { return at(p).NRd - Nd; };
  RootTolerance tolerance;
  tolerance.residual = kRelativeResidual / 2 * std::fabs(Nd);
  const RootBracket root =
      FindRoot(excess, kPathStart, start.NRd - Nd, kPathEnd, end.NRd - Nd, tolerance);
  return at(ClosestOf(root));
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const Section& section,
                                                            const Materials& materials, double Nd) {
  return CapacityAt(ViewOf(section, {1, 0}), materials, Nd);
}

}  // namespace nbr
