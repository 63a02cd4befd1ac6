/*
 * Evaluates what one strain plane on the pivot path resists. It sums the concrete resultant and
 * two bar pairs into NRd, and their moments into MRd about mid-height. PairAt turns a depth into
 * strain, stress, force and lever.
 */
#include "nbr/planeresistance.h"

namespace nbr {
namespace {

BarPair PairAt(double depth, const StrainPlane& plane, const Section& section, const Steel& steel,
               double h) {
  BarPair pair;
  pair.depth = depth;
  pair.strain = StrainAt(plane, depth);
  pair.stress = SteelStress(steel, pair.strain);
  // Each pair is two bars of As1.
  pair.force = 2 * section.As1 * pair.stress;
  // The lever is positive above mid-height, so with h = 50 and depth 4 the lever is 21. A
  // compressed top pair (positive force) then adds positive moment.
  pair.lever = h / 2 - depth;
  return pair;
}

}  // namespace

PlaneResistance ResistanceAt(const Section& section, const Materials& materials,
                             const PivotPath& path, double p) {
  PlaneResistance r;
  r.p = p;
  r.domain = DomainAt(path, p);
  r.plane = PlaneAt(path, p);
  r.x = NeutralAxisDepth(r.plane);
  r.concrete = ConcreteResultantOf(r.plane, section.b, path.h, materials.concrete, materials.block);
  r.top = PairAt(section.dl, r.plane, section, materials.steel, path.h);
  r.bottom = PairAt(section.d, r.plane, section, materials.steel, path.h);
  r.NRd = r.concrete.force + r.top.force + r.bottom.force;
  r.MRd = r.concrete.force * r.concrete.lever + r.top.force * r.top.lever +
          r.bottom.force * r.bottom.lever;
  return r;
}

}  // namespace nbr
