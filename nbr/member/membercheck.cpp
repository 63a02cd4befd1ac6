#include "nbr/member/membercheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "nbr/member/envelopesearch.h"
#include "nbr/member/slenderness.h"
#include "nbr/rules.h"

namespace nbr {
namespace {

// No real column comes near these sizes in cm, kN, kN·cm or kN/cm²; within them no
// product formed here overflows a double or falls among the subnormal numbers.
constexpr double kLargestValue = 1e12;
constexpr double kSmallestValue = 1e-6;

std::optional<MemberRefusal> Guard(MemberField field, Direction direction, double value) {
  if (!std::isfinite(value)) {
    return MemberRefusal{MemberRefusalReason::NotFinite, field, direction, value, 0, 0, 0};
  }
  const double size = std::fabs(value);
  if (size > kLargestValue) {
    return MemberRefusal{MemberRefusalReason::OutOfScale, field, direction, value,
                         kLargestValue, 0, 0};
  }
  if (size > 0 && size < kSmallestValue) {
    return MemberRefusal{MemberRefusalReason::OutOfScale, field, direction, value,
                         kSmallestValue, 0, 0};
  }
  return std::nullopt;
}

std::optional<MemberRefusal> GuardDirection(const DirectionInput& in, Direction direction) {
  const std::pair<MemberField, double> values[] = {
      {MemberField::Le, in.le}, {MemberField::Top, in.top}, {MemberField::Base, in.base}};
  for (const auto& [field, value] : values) {
    if (auto refusal = Guard(field, direction, value)) return refusal;
  }
  if (in.mid) {
    if (auto refusal = Guard(MemberField::Mid, direction, *in.mid)) return refusal;
  }
  if (in.le <= 0) {
    return MemberRefusal{MemberRefusalReason::NotPositive, MemberField::Le, direction, in.le,
                         0, 0, 0};
  }
  if (in.support == Support::TransverseLoads && !in.mid) {
    return MemberRefusal{MemberRefusalReason::MidMomentMissing, MemberField::Mid, direction, 0,
                         0, 0, 0};
  }
  return std::nullopt;
}

std::optional<MemberRefusal> RefuseInput(const MemberInput& in) {
  const std::pair<MemberField, double> values[] = {{MemberField::Hx, in.hx},
                                                   {MemberField::Hy, in.hy},
                                                   {MemberField::Nd, in.Nd},
                                                   {MemberField::Fcd, in.fcd}};
  for (const auto& [field, value] : values) {
    if (auto refusal = Guard(field, Direction::X, value)) return refusal;
  }
  if (in.gammaN) {
    if (auto refusal = Guard(MemberField::GammaN, Direction::X, *in.gammaN)) return refusal;
  }
  for (const auto& [field, value] : {values[0], values[1], values[3]}) {
    if (value <= 0) {
      return MemberRefusal{MemberRefusalReason::NotPositive, field, Direction::X, value, 0, 0, 0};
    }
  }
  if (in.Nd <= 0) {
    return MemberRefusal{MemberRefusalReason::CompressionOnly, MemberField::Nd, Direction::X,
                         in.Nd, 0, 0, 0};
  }
  if (in.gammaN && *in.gammaN < 1) {
    return MemberRefusal{MemberRefusalReason::GammaNBelowOne, MemberField::GammaN, Direction::X,
                         *in.gammaN, 1, 0, 0};
  }
  if (auto refusal = GuardDirection(in.x, Direction::X)) return refusal;
  if (auto refusal = GuardDirection(in.y, Direction::Y)) return refusal;

  const bool xLonger = in.hx >= in.hy;
  const double longer = xLonger ? in.hx : in.hy;
  const double shorter = xLonger ? in.hy : in.hx;
  if (longer > kWallRatio * shorter) {
    return MemberRefusal{MemberRefusalReason::WallLike,
                         xLonger ? MemberField::Hx : MemberField::Hy,
                         xLonger ? Direction::X : Direction::Y,
                         longer,
                         kWallRatio,
                         0,
                         shorter};
  }
  return std::nullopt;
}

std::optional<MemberRefusal> RefuseSlenderness(const DirectionInput& in, double h,
                                               Direction direction) {
  const double lambda = Slenderness(in.le, h);
  if (lambda > kSlendernessLimit) {
    return MemberRefusal{MemberRefusalReason::BeyondSlendernessLimit,
                         MemberField::Le,
                         direction,
                         lambda,
                         kSlendernessLimit,
                         in.le,
                         h};
  }
  if (lambda > kApproximateMethodsLimit) {
    return MemberRefusal{MemberRefusalReason::BeyondApproximateMethods,
                         MemberField::Le,
                         direction,
                         lambda,
                         kApproximateMethodsLimit,
                         in.le,
                         h};
  }
  return std::nullopt;
}

DirectionInput Factored(DirectionInput in, double gammaN) {
  in.top *= gammaN;
  in.base *= gammaN;
  if (in.mid) *in.mid *= gammaN;
  return in;
}

// A section's answer that is not a number counts as no answer.
std::optional<double> Asked(const SectionUtilisation& utilisation, const Demand& demand) {
  const std::optional<double> value = utilisation(demand.Mx, demand.My, false);
  if (!value || std::isnan(*value)) return std::nullopt;
  return value;
}

}  // namespace

std::variant<PreparedMember, MemberRefusal> PrepareMember(const MemberInput& in) {
  if (auto refusal = RefuseInput(in)) return *refusal;
  if (auto refusal = RefuseSlenderness(in.x, in.hx, Direction::X)) return *refusal;
  if (auto refusal = RefuseSlenderness(in.y, in.hy, Direction::Y)) return *refusal;

  PreparedMember member;
  member.gammaN = in.gammaN.value_or(GammaN(std::min(in.hx, in.hy)));
  member.Nd = member.gammaN * in.Nd;
  const double nu = member.Nd / (in.hx * in.hy * in.fcd);
  member.x = AnalyseDirection({Factored(in.x, member.gammaN), in.hx, member.Nd, nu, in.method});
  member.y = AnalyseDirection({Factored(in.y, member.gammaN), in.hy, member.Nd, nu, in.method});
  member.demands = DemandsOf(member.x, member.y);
  return member;
}

MemberResult CheckMember(const PreparedMember& member, const SectionUtilisation& utilisation) {
  MemberResult result;
  result.member = member;
  const SituationDemands& d = member.demands;
  result.situations[0] = {SituationKind::Top, true, d.top, Asked(utilisation, d.top)};
  result.situations[1] = {SituationKind::Base, true, d.base, Asked(utilisation, d.base)};
  result.situations[2] = {SituationKind::Intermediate, d.intermediateChecked, d.intermediate,
                          d.intermediateChecked ? Asked(utilisation, d.intermediate)
                                                : std::nullopt};
  const EnvelopeMaximum envelope =
      LargestOnEnvelope(d.envelopeAxes.Mx, d.envelopeAxes.My, utilisation);
  result.situations[3] = {SituationKind::MinimumEnvelope, true,
                          envelope.utilisation ? Demand{envelope.Mx, envelope.My}
                                               : d.envelopeAxes,
                          envelope.utilisation};
  result.envelopeAngle = envelope.angle;

  // The first situation without an answer governs; otherwise the largest (the first of
  // equals).
  bool answered = true;
  for (const SituationResult& s : result.situations) {
    if (!s.checked) continue;
    if (!s.utilisation) {
      result.governing = s.kind;
      answered = false;
      break;
    }
    if (!result.utilisation || *s.utilisation > *result.utilisation) {
      result.utilisation = s.utilisation;
      result.governing = s.kind;
    }
  }
  if (!answered) result.utilisation = std::nullopt;
  result.ok = result.utilisation && *result.utilisation <= 1;
  return result;
}

std::variant<MemberResult, MemberRefusal> CheckMember(const MemberInput& input,
                                                      const SectionUtilisation& utilisation) {
  std::variant<PreparedMember, MemberRefusal> member = PrepareMember(input);
  if (auto* refusal = std::get_if<MemberRefusal>(&member)) return *refusal;
  return CheckMember(std::get<PreparedMember>(member), utilisation);
}

}  // namespace nbr
