#include "nbr/analysis/capacity.h"

#include <cmath>

#include "nbr/analysis/rootfinder.h"

namespace nbr {
namespace {

constexpr double kRelativeResidual = 1e-12;

}  // namespace

ForceRange RangeOf(const SectionView& view, const Materials& materials, bool inclinedBlock) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  return {ForceAt(view, materials, path, kPathStart, inclinedBlock),
          ForceAt(view, materials, path, kPathEnd, inclinedBlock)};
}

ForceRange RangeOf(const Section& section, const Materials& materials) {
  return RangeOf(ViewOf(section, {1, 0}), materials);
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const SectionView& view,
                                                            const Materials& materials, double Nd,
                                                            bool inclinedBlock) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  const auto at = [&](double p) { return ResistanceAt(view, materials, path, p, inclinedBlock); };
  // The search needs the force alone; the whole plane is built once, at the answer.
  const auto force = [&](double p) { return ForceAt(view, materials, path, p, inclinedBlock); };
  const double start = force(kPathStart);
  const double end = force(kPathEnd);
  if (!(Nd >= start && Nd <= end)) return ForceOutsideRange{Nd, {start, end}};
  if (Nd == start) return at(kPathStart);
  if (Nd == end) return at(kPathEnd);

  const auto excess = [&](double p) { return force(p) - Nd; };
  RootTolerance tolerance;
  tolerance.residual = kRelativeResidual / 2 * std::fabs(Nd);
  const RootBracket root = FindRoot(excess, kPathStart, start - Nd, kPathEnd, end - Nd, tolerance);
  return at(ClosestOf(root));
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const Section& section,
                                                            const Materials& materials, double Nd) {
  return CapacityAt(ViewOf(section, {1, 0}), materials, Nd);
}

}  // namespace nbr
