#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "nbr/analysis/oblique.h"
#include "nbr/code/check.h"
#include "nbr/code/column.h"
#include "nbr/code/design.h"
#include "nbr/member/member.h"
#include "nbr/member/membercheck.h"
#include "nbr/member/memberrefusal.h"

namespace nbr {

// A column as a member: the section and its bars (ColumnInput; its Mx and My are not used),
// and per direction the effective length, the end moments and the support.
struct MemberColumnInput {
  ColumnInput column;
  DirectionInput x;
  DirectionInput y;
  SecondOrderMethod method = SecondOrderMethod::Curvature;
};

// The section's rules that do not depend on the moments, the member's situations checked on
// the section, and one list of outcomes for both: the verdict reads it.
struct MemberCheckResult {
  CheckResult section;  // its outcomes: NRd,max, steel limits, detailing, then the situations
  MemberResult member;
  bool ok = false;
};

using MemberRefusals = std::variant<Refusal, MemberRefusal>;

std::variant<MemberCheckResult, MemberRefusals> CheckMemberColumn(const MemberColumnInput& input,
                                                                  const BarSize& bars);

// The section and the member accepted together, before the bars.
struct PreparedMemberColumn {
  PreparedColumn column;
  PreparedMember member;
};
std::variant<PreparedMemberColumn, MemberRefusals> PrepareMemberColumn(
    const MemberColumnInput& input);

// The minimum envelopes found on one section with its bars (one candidate at one bar area),
// by Nd and the ellipse's semi-axes: a lance's combinations of the same force and axes (the
// wind one way and the other) share one search, whose answer is the same to the bit.
struct SharedEnvelopes {
  struct Found {
    double Nd = 0;
    double ax = 0;
    double ay = 0;
    std::optional<EnvelopeResult> result;
  };
  std::vector<Found> found;
};

// The member's situations on a section checked without its moments, joined into one list
// of outcomes: what a check and every trial of a design conclude with. Checks that share
// `envelopes` are on one section and materials.
MemberCheckResult CheckOnSection(const PreparedMember& member, CheckResult section,
                                 SharedEnvelopes* envelopes = nullptr);

struct MemberDesignResult {
  PreparedColumn column;
  PreparedMember member;
  double barCost = kDefaultBarCost;
  std::optional<DesignedBars> bars;         // bars.check: the section part of the answer
  std::optional<MemberCheckResult> answer;  // the member's check with the chosen bars
  std::optional<DesignShortfall> shortfall;
  int candidatesChecked = 0;
  bool ok = false;
};

// The cheapest candidate of the section's search whose every situation passes.
std::variant<MemberDesignResult, MemberRefusals> DesignMemberColumn(
    const MemberColumnInput& input, double barCost = kDefaultBarCost);

}  // namespace nbr
