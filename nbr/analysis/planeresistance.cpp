#include "nbr/analysis/planeresistance.h"

#include "nbr/analysis/inclinedconcrete.h"

namespace nbr {
namespace {

RowState StateOf(const BarRow& row, const StrainPlane& plane, const Steel& steel, double H) {
  RowState state;
  state.depth = row.depth;
  state.count = row.count;
  state.strain = StrainAt(plane, row.depth);
  state.stress = SteelStress(steel, state.strain);
  state.force = row.count * row.area * state.stress;
  state.lever = H / 2 - row.depth;
  state.across = row.across;
  return state;
}

}  // namespace

PlaneResistance ResistanceAt(const SectionView& view, const Materials& materials,
                             const PivotPath& path, double p, bool inclinedBlock) {
  PlaneResistance r;
  r.p = p;
  r.u = view.u;
  r.domain = DomainAt(path, p);
  r.plane = PlaneAt(path, p);
  r.x = NeutralAxisDepth(r.plane);
  const bool reduced = inclinedBlock || !view.alongAxis;
  if (view.alongAxis) {
    Concrete concrete = materials.concrete;
    if (reduced && materials.block == StressBlock::Rectangular) {
      concrete.fcd *= kInclinedBlockFactor;
    }
    r.concrete = ConcreteResultantOf(r.plane, view.width, view.H, concrete, materials.block);
  } else {
    const InclinedResultant c = InclinedConcreteOf(r.plane, view, materials.concrete,
                                                   materials.block, kInclinedBlockFactor);
    r.concrete = {c.force, c.lever};
    r.concreteAcross = c.across;
  }
  r.NRd = r.concrete.force;
  r.MRd = r.concrete.force * r.concrete.lever;
  double across = r.concrete.force * r.concreteAcross;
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
  return ResistanceAt(ViewOf(section, {1, 0}), materials, path, p);
}

}  // namespace nbr
