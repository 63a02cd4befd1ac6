#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "nbr/code/design.h"
#include "nbr/member/membercolumn.h"

namespace nbr {

// One set of design forces on a lance: kN and kN·cm, moments signed as a member's.
struct Combination {
  std::string name;
  double Nd = 0;
  double MxTop = 0;
  double MxBase = 0;
  std::optional<double> MxMid;
  double MyTop = 0;
  double MyBase = 0;
  std::optional<double> MyMid;
};

// A column between two floors: its section, bars and materials (the section's own Nd, Mx
// and My are not used), per direction the effective length and support, and the loads
// apart, as one or more combinations.
struct LanceInput {
  ColumnInput column;
  double lex = 0;
  double ley = 0;
  Support supportX = Support::Pinned;
  Support supportY = Support::Pinned;
  SecondOrderMethod method = SecondOrderMethod::Curvature;
  std::vector<Combination> combinations;
};

// The member input of one combination of the lance.
MemberColumnInput MemberOf(const LanceInput& lance, const Combination& combination);

// A refused combination: which one and why.
struct LanceRefusal {
  std::size_t combination = 0;
  MemberRefusals reason;
};

// Which candidates a design may take beyond the rules (a building's continuity, its largest
// lapped bar); every candidate when empty.
using CandidateFilter = std::function<bool(const Candidate&)>;

struct LanceDesignResult {
  std::vector<PreparedMemberColumn> prepared;  // per combination
  double barCost = kDefaultBarCost;
  std::optional<DesignedBars> bars;        // bars.check: the governing combination's
  std::vector<MemberCheckResult> answers;  // per combination, with the chosen bars
  std::size_t governing = 0;               // the combination of the largest utilisation
  SituationKind situation = SituationKind::Top;
  std::optional<DesignShortfall> shortfall;
  int candidatesChecked = 0;
  bool ok = false;
};

// The cheapest candidate (As + k·n) that passes every combination in the member's four
// situations. The walk's screens take the combination of the largest Nd, which also sets
// As,min; each combination is then checked with its own Nd.
std::variant<LanceDesignResult, LanceRefusal> DesignLance(const LanceInput& lance,
                                                          double barCost = kDefaultBarCost,
                                                          const CandidateFilter& admit = {});

// The combination of the largest γn·Nd, the first of equals: the one a design's walk runs
// on, and the one to show when no candidate passed. γn is the section's, the same in every
// combination, so the order is that of Nd.
std::size_t HeaviestCombination(const std::vector<PreparedMemberColumn>& prepared);

// Whether the failure plane of the base situation, at the combination's Nd and toward its
// base demand, leaves any bar in tension.
bool BaseLeavesTension(const MemberCheckResult& answer);

}  // namespace nbr
