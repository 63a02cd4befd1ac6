#pragma once

#include <array>
#include <string_view>

#include "nbr/member/directionresult.h"

namespace nbr {

// The sections of a member that are checked (15.8.3.3, 11.3.3.4.3).
enum class SituationKind { Top, Base, Intermediate, MinimumEnvelope };

inline constexpr std::array<SituationKind, 4> kSituationKinds{
    SituationKind::Top, SituationKind::Base, SituationKind::Intermediate,
    SituationKind::MinimumEnvelope};

// The name users read ("topo", "base", "intermediária", "envoltória mínima") and the key
// of its utilisation in tables ("util_topo", "util_base", "util_int", "util_min").
std::string_view SituationName(SituationKind kind);
std::string_view SituationKey(SituationKind kind);

// Design moments by magnitude, kN·cm: every layout is doubly symmetric, so signs and
// faces do not matter.
struct Demand {
  double Mx = 0;
  double My = 0;
};

struct SituationDemands {
  Demand top;
  Demand base;  // a cantilever direction with second order takes its Md,tot here
  Demand intermediate;
  bool intermediateChecked = false;  // some direction has second order or transverse loads
  Demand envelopeAxes;               // the semi-axes Mx,min,tot and My,min,tot
};

SituationDemands DemandsOf(const DirectionResult& x, const DirectionResult& y);

}  // namespace nbr
