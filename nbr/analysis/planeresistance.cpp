/*
 * Evaluates what the strain plane at parameter p of a pivot path resists on a section view.
 * PlaneAt gives the plane, ConcreteOf the concrete's resultant (a block along an axis, an inclined
 * one otherwise) and StateOf each bar row. These are summed into the force, the moment along u and
 * the moment along v, which are then turned into Mx and My. ForceAt, MomentAt and MomentsAt keep
 * ResistanceAt's terms and summation order, so each matches its field to the bit.
 */
#include "nbr/analysis/planeresistance.h"

#include "nbr/analysis/inclinedconcrete.h"

namespace nbr {
namespace {

// A row of bars on the plane: the one arithmetic of its force and lever, which the root
// searches (ForceAt, MomentAt) and the full resistance share, so they agree to the bit.
RowState StateOf(const BarRow& row, const StrainPlane& plane, const Steel& steel, double H) {
  RowState state;
  state.depth = row.depth;
  state.count = row.count;
  state.strain = StrainAt(plane, row.depth);
  state.stress = SteelStress(steel, state.strain);
  state.force = row.steel * state.stress;
  // The centroid is at H/2: with H = 60, a row at depth 4 has lever 26 and one at depth 56 has
  // lever −26.
  state.lever = H / 2 - row.depth;
  state.across = row.across;
  return state;
}

struct ConcretePart {
  ConcreteResultant resultant;
  // ConcreteOf sets this to zero along an axis, where the concrete acts on u itself.
  double across = 0;
};

ConcretePart ConcreteOf(const SectionView& view, const Materials& materials,
                        const StrainPlane& plane, bool inclinedBlock) {
  if (view.alongAxis) {
    // Copied only when its fcd changes: the root searches ask for it at every step.
    if (!inclinedBlock || materials.block != StressBlock::Rectangular) {
      return {ConcreteResultantOf(plane, view.width, view.H, materials.concrete, materials.block),
              0};
    }
    Concrete concrete = materials.concrete;
    // A local copy, so the caller's materials keep their fcd: an fcd of 2,0 kN/cm² becomes 1,8
    // here.
    concrete.fcd *= kInclinedBlockFactor;
    return {ConcreteResultantOf(plane, view.width, view.H, concrete, materials.block), 0};
  }
  // Inclined views always pass the factor, whatever inclinedBlock says.
  const InclinedResultant c =
      InclinedConcreteOf(plane, view, materials.concrete, materials.block, kInclinedBlockFactor);
  return {{c.force, c.lever}, c.across};
}

// The concrete's force alone, to the bit ConcreteOf's.
double ConcreteForceOf(const SectionView& view, const Materials& materials,
                       const StrainPlane& plane, bool inclinedBlock) {
  // Along an axis the full resultant is computed and its force taken, which keeps ForceAt and
  // ResistanceAt on one arithmetic.
  if (view.alongAxis) return ConcreteOf(view, materials, plane, inclinedBlock).resultant.force;
  return InclinedConcreteForce(plane, view, materials.concrete, materials.block,
                               kInclinedBlockFactor);
}

}  // namespace

double ForceAt(const SectionView& view, const Materials& materials, const PivotPath& path, double p,
               bool inclinedBlock) {
  const StrainPlane plane = PlaneAt(path, p);
  double NRd = ConcreteForceOf(view, materials, plane, inclinedBlock);
  // Concrete first, then the rows in the view's order: this is ResistanceAt's order, and
  // floating-point sums depend on it.
  for (const BarRow& row : view.rows) NRd += StateOf(row, plane, materials.steel, view.H).force;
  return NRd;
}

double MomentAt(const SectionView& view, const Materials& materials, const PivotPath& path,
                double p, bool inclinedBlock) {
  const StrainPlane plane = PlaneAt(path, p);
  const ConcreteResultant concrete = ConcreteOf(view, materials, plane, inclinedBlock).resultant;
  double MRd = concrete.force * concrete.lever;
  for (const BarRow& row : view.rows) {
    const RowState state = StateOf(row, plane, materials.steel, view.H);
    MRd += state.force * state.lever;
  }
  return MRd;
}

PlaneMoments MomentsAt(const SectionView& view, const Materials& materials, const PivotPath& path,
                       double p, bool inclinedBlock) {
  const StrainPlane plane = PlaneAt(path, p);
  const ConcretePart concrete = ConcreteOf(view, materials, plane, inclinedBlock);
  double MRd = concrete.resultant.force * concrete.resultant.lever;
  double across = concrete.resultant.force * concrete.across;
  for (const BarRow& row : view.rows) {
    const RowState state = StateOf(row, plane, materials.steel, view.H);
    MRd += state.force * state.lever;
    across += state.force * state.across;
  }
  // Rotates (MRd, across) from the (u, v) frame to x and y: for u = (1, 0) it gives Mx = MRd and
  // My = across.
  return {view.u.c * MRd - view.u.s * across, view.u.s * MRd + view.u.c * across, p};
}

PlaneResistance ResistanceAt(const SectionView& view, const Materials& materials,
                             const PivotPath& path, double p, bool inclinedBlock) {
  PlaneResistance r;
  r.p = p;
  r.u = view.u;
  r.domain = DomainAt(path, p);
  r.plane = PlaneAt(path, p);
  r.x = NeutralAxisDepth(r.plane);
  const ConcretePart concrete = ConcreteOf(view, materials, r.plane, inclinedBlock);
  r.concrete = concrete.resultant;
  r.concreteAcross = concrete.across;
  r.NRd = r.concrete.force;
  r.MRd = r.concrete.force * r.concrete.lever;
  double across = r.concrete.force * r.concreteAcross;
  // One RowState per row, kept in the view's order.
  r.rows.reserve(view.rows.size());
  for (const BarRow& row : view.rows) {
    const RowState state = StateOf(row, r.plane, materials.steel, view.H);
    r.NRd += state.force;
    r.MRd += state.force * state.lever;
    across += state.force * state.across;
    r.rows.push_back(state);
  }
  // M = MRd·u + across·v, v = (−s, c); along an axis the second term is zero.
  r.Mx = view.u.c * r.MRd - view.u.s * across;
  r.My = view.u.s * r.MRd + view.u.c * across;
  return r;
}

PlaneResistance ResistanceAt(const Section& section, const Materials& materials,
                             const PivotPath& path, double p) {
  // Along x with u = (1, 0), with inclinedBlock left false.
  return ResistanceAt(ViewOf(section, {1, 0}), materials, path, p);
}

}  // namespace nbr
