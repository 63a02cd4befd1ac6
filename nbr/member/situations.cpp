/*
 * Turns the two directions' results into the design moments of the four checked sections, as
 * magnitudes. The base takes a cantilever's Md,tot when it has second order. The intermediate
 * section takes Md,tot for other supports and is checked only with second order or transverse
 * loads. SituationName and SituationKey give each kind its label and its table key.
 */
#include "nbr/member/situations.h"

#include <cmath>

namespace nbr {
namespace {

double BaseMoment(const DirectionResult& d) {
  // A cantilever's second-order moment acts at the clamp.
  if (d.support == Support::Cantilever && d.MdTot) return *d.MdTot;
  return std::fabs(d.base);
}

double IntermediateMoment(const DirectionResult& d) {
  // Without second order, a cantilever or a member under transverse loads uses |mid|.
  if (d.support != Support::Cantilever && d.MdTot) return *d.MdTot;
  if (d.support != Support::Pinned) return std::fabs(d.mid);
  // At least the straight line between the ends at mid-height, as αb ≥ 0,4 makes it.
  return d.alphaB * d.M1dA;
}

}  // namespace

std::string_view SituationName(SituationKind kind) {
  switch (kind) {
    case SituationKind::Top:
      return "topo";
    case SituationKind::Base:
      return "base";
    case SituationKind::Intermediate:
      return "intermediária";
    case SituationKind::MinimumEnvelope:
      return "envoltória mínima";
  }
  // This fallback is for a value outside the named kinds.
  return "?";
}

std::string_view SituationKey(SituationKind kind) {
  switch (kind) {
    case SituationKind::Top:
      return "util_topo";
    case SituationKind::Base:
      return "util_base";
    case SituationKind::Intermediate:
      return "util_int";
    case SituationKind::MinimumEnvelope:
      return "util_min";
  }
  return "util";
}

SituationDemands DemandsOf(const DirectionResult& x, const DirectionResult& y) {
  SituationDemands d;
  d.top = {std::fabs(x.top), std::fabs(y.top)};
  d.base = {BaseMoment(x), BaseMoment(y)};
  d.intermediate = {IntermediateMoment(x), IntermediateMoment(y)};
  // Without this flag the intermediate demand is still filled in, but the flag marks it as not
  // checked.
  d.intermediateChecked = x.secondOrder || y.secondOrder || x.support == Support::TransverseLoads ||
                          y.support == Support::TransverseLoads;
  d.envelopeAxes = {x.minTotal, y.minTotal};
  return d;
}

}  // namespace nbr
