/*
 * Finds, along a view's pivot path, the plane whose axial resistance equals a design force Nd.
 * Each entry point builds the view's PivotPath and takes the forces at kPathStart and kPathEnd as
 * the search's bracket. It then hands them to CapacityOnPath, which searches on the force alone
 * and builds the requested answer only once, at the root. That answer is the full resistance, the
 * two moments or a single moment. A force outside the bracket comes back as ForceOutsideRange
 * instead of being searched. The bracket's first end can come from a known range or, for inclined
 * views, from InclinedTension.
 */
#include "nbr/analysis/capacity.h"

#include <cmath>
#include <numbers>

#include "nbr/analysis/rootfinder.h"

namespace nbr {
namespace {

constexpr double kRelativeResidual = 1e-12;

}  // namespace

ForceRange RangeOf(const SectionView& view, const Materials& materials, bool inclinedBlock) {
  // The range's ends are the forces of the path's first and last planes, with the caller's
  // inclinedBlock.
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  return {ForceAt(view, materials, path, kPathStart, inclinedBlock),
          ForceAt(view, materials, path, kPathEnd, inclinedBlock)};
}

ForceRange RangeOf(const Section& section, const Materials& materials) {
  // Direction x, (1, 0), with the default block.
  return RangeOf(ViewOf(section, {1, 0}), materials);
}

namespace {

// The search on the force alone; `at` builds the answer once, at the root.
template <typename Answer, typename At>
Answer CapacityOnPath(const SectionView& view, const Materials& materials, double Nd,
                      const PivotPath& path, double start, double end, bool inclinedBlock,
                      const At& at) {
  const auto force = [&](double p) { return ForceAt(view, materials, path, p, inclinedBlock); };
  // The negated test also sends a NaN Nd to ForceOutsideRange, since every comparison with NaN is
  // false.
  if (!(Nd >= start && Nd <= end)) return ForceOutsideRange{Nd, {start, end}};
  // An exact hit on an end returns that end's plane without calling the root finder.
  if (Nd == start) return at(kPathStart);
  if (Nd == end) return at(kPathEnd);

  const auto excess = [&](double p) { return force(p) - Nd; };
  RootTolerance tolerance;
  // Half of 1e-12 of |Nd|: Nd = 1000 kN allows a residual of 5e-10 kN, and Nd = 0 allows none.
  tolerance.residual = kRelativeResidual / 2 * std::fabs(Nd);
  // The known excesses start − Nd and end − Nd are passed in, so the ends are not evaluated again.
  // With start < Nd < end, the first is negative and the second positive.
  const RootBracket root = FindRoot(excess, kPathStart, start - Nd, kPathEnd, end - Nd, tolerance);
  return at(ClosestOf(root));
}

using Capacity = std::variant<PlaneResistance, ForceOutsideRange>;

auto PlaneOn(const SectionView& view, const Materials& materials, const PivotPath& path,
             bool inclinedBlock) {
  // The lambda holds view, materials and path by reference, so it must run while they live; each
  // CapacityAt uses it within its own call.
  return [&view, &materials, &path, inclinedBlock](double p) {
    return ResistanceAt(view, materials, path, p, inclinedBlock);
  };
}

// The force of the path's first plane: `tension` where it is known for an inclined view.
double StartOf(const SectionView& view, const Materials& materials, const PivotPath& path,
               bool inclinedBlock, std::optional<double> tension) {
  // A supplied tension is used only for inclined views; an along-axis view always computes its
  // first force.
  if (tension && !view.alongAxis) return *tension;
  return ForceAt(view, materials, path, kPathStart, inclinedBlock);
}

}  // namespace

double InclinedTension(const Section& section, const Materials& materials) {
  // π/4 gives a cosine and sine that are both nonzero, so the view is inclined and its first
  // plane's force stands for every inclined view.
  const SectionView view = ViewOf(section, DirectionAt(std::numbers::pi / 4));
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  return ForceAt(view, materials, path, kPathStart, true);
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const SectionView& view,
                                                            const Materials& materials, double Nd,
                                                            bool inclinedBlock,
                                                            std::optional<double> tension) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  const double start = StartOf(view, materials, path, inclinedBlock, tension);
  const double end = ForceAt(view, materials, path, kPathEnd, inclinedBlock);
  return CapacityOnPath<Capacity>(view, materials, Nd, path, start, end, inclinedBlock,
                                  PlaneOn(view, materials, path, inclinedBlock));
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const SectionView& view,
                                                            const Materials& materials, double Nd,
                                                            const ForceRange& range,
                                                            bool inclinedBlock) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  // The given range replaces both end forces and the excesses taken from them, so it must match
  // this view and inclinedBlock.
  return CapacityOnPath<Capacity>(view, materials, Nd, path, range.NRdMin, range.NRdMax,
                                  inclinedBlock, PlaneOn(view, materials, path, inclinedBlock));
}

std::variant<PlaneMoments, ForceOutsideRange> MomentsCapacityAt(const SectionView& view,
                                                                const Materials& materials,
                                                                double Nd, bool inclinedBlock,
                                                                std::optional<double> tension) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  const double start = StartOf(view, materials, path, inclinedBlock, tension);
  const double end = ForceAt(view, materials, path, kPathEnd, inclinedBlock);
  return CapacityOnPath<std::variant<PlaneMoments, ForceOutsideRange>>(
      view, materials, Nd, path, start, end, inclinedBlock,
      [&](double p) { return MomentsAt(view, materials, path, p, inclinedBlock); });
}

std::optional<double> MomentCapacityAt(const SectionView& view, const Materials& materials,
                                       double Nd, bool inclinedBlock) {
  const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
  // No tension shortcut here: both ends are computed.
  const double start = ForceAt(view, materials, path, kPathStart, inclinedBlock);
  const double end = ForceAt(view, materials, path, kPathEnd, inclinedBlock);
  using Moment = std::variant<double, ForceOutsideRange>;
  const Moment moment = CapacityOnPath<Moment>(
      view, materials, Nd, path, start, end, inclinedBlock,
      [&](double p) { return MomentAt(view, materials, path, p, inclinedBlock); });
  // Out of range becomes nullopt, dropping the range that ForceOutsideRange carried.
  if (const double* MRd = std::get_if<double>(&moment)) return *MRd;
  return std::nullopt;
}

std::variant<PlaneResistance, ForceOutsideRange> CapacityAt(const Section& section,
                                                            const Materials& materials, double Nd) {
  // Direction x with the default block and no known tension.
  return CapacityAt(ViewOf(section, {1, 0}), materials, Nd);
}

}  // namespace nbr
