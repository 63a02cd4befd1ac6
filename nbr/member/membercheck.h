#pragma once

#include <array>
#include <functional>
#include <optional>
#include <variant>

#include "nbr/member/directionresult.h"
#include "nbr/member/envelopesearch.h"
#include "nbr/member/member.h"
#include "nbr/member/memberrefusal.h"
#include "nbr/member/sectionutilisation.h"
#include "nbr/member/situations.h"

namespace nbr {

// A member accepted for the check: its design forces and what each direction and
// situation asks of the section. It does not depend on the bars, so a design can check
// many sections against one prepared member.
struct PreparedMember {
  double gammaN = 1;
  double Nd = 0;  // γn·Nd: the force at which the section's utilisations are taken
  DirectionResult x;
  DirectionResult y;
  SituationDemands demands;
};

// Refuses what RefuseMember refuses.
std::variant<PreparedMember, MemberRefusal> PrepareMember(const MemberInput& input);

struct SituationResult {
  SituationKind kind = SituationKind::Top;
  bool checked = false;
  Demand demand;                      // for the envelope, its governing point
  std::optional<double> utilisation;  // nullopt when not checked or the section cannot resist Nd
};

struct MemberResult {
  PreparedMember member;
  std::array<SituationResult, 4> situations;  // in the order of kSituationKinds
  double envelopeAngle = 0;  // the parametric angle of the envelope's governing point
  SituationKind governing = SituationKind::Top;
  // The largest of the situations checked; nullopt when the section cannot resist Nd.
  std::optional<double> utilisation;
  bool ok = false;  // utilisation ≤ 1; the section's detailing rules are not part of it
};

MemberResult CheckMember(const PreparedMember& member, const SectionUtilisation& utilisation);

// The same with the envelope's largest utilisation found by `envelope` (semi-axes a, b),
// for sections that can walk their own contour faster than point by point.
using EnvelopeFinder = std::function<EnvelopeMaximum(double a, double b)>;
MemberResult CheckMember(const PreparedMember& member, const SectionUtilisation& utilisation,
                         const EnvelopeFinder& envelope);

std::variant<MemberResult, MemberRefusal> CheckMember(const MemberInput& input,
                                                      const SectionUtilisation& utilisation);

}  // namespace nbr
