/*
 * Turns a member's input into design forces and checks them against a section's utilisation
 * function. PrepareMember scales Nd and every moment by γn, analyses both directions and derives
 * the situation demands. CheckMember then asks the section at the top, the base, the optional
 * intermediate demand and over the minimum envelope, and picks the situation that governs.
 */
#include "nbr/member/membercheck.h"

#include <algorithm>
#include <cmath>

#include "nbr/code/rules.h"
#include "nbr/member/envelopesearch.h"

namespace nbr {
namespace {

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
  if (auto refusal = RefuseMember(in)) return *refusal;

  PreparedMember member;
  // A given γn is used as it is; otherwise GammaN of the smaller side decides it.
  member.gammaN = in.gammaN.value_or(GammaN(std::min(in.hx, in.hy)));
  member.Nd = member.gammaN * in.Nd;
  // Taken with the factored Nd and shared by both directions; e.g. Nd = 1400 kN on 20 × 40 cm with
  // fcd = 2 kN/cm² gives ν = 1400/1600 = 0.875.
  const double nu = member.Nd / (in.hx * in.hy * in.fcd);
  member.x = AnalyseDirection({Factored(in.x, member.gammaN), in.hx, member.Nd, nu, in.method});
  member.y = AnalyseDirection({Factored(in.y, member.gammaN), in.hy, member.Nd, nu, in.method});
  member.demands = DemandsOf(member.x, member.y);
  return member;
}

MemberResult CheckMember(const PreparedMember& member, const SectionUtilisation& utilisation) {
  return CheckMember(member, utilisation,
                     [&](double a, double b) { return LargestOnEnvelope(a, b, utilisation); });
}

MemberResult CheckMember(const PreparedMember& member, const SectionUtilisation& utilisation,
                         const EnvelopeFinder& envelopeFinder) {
  MemberResult result;
  result.member = member;
  const SituationDemands& d = member.demands;
  // Top and base are always checked; the intermediate only when the demands ask for it, otherwise
  // its utilisation stays empty and the loop below skips it.
  result.situations[0] = {SituationKind::Top, true, d.top, Asked(utilisation, d.top)};
  result.situations[1] = {SituationKind::Base, true, d.base, Asked(utilisation, d.base)};
  result.situations[2] = {
      SituationKind::Intermediate, d.intermediateChecked, d.intermediate,
      d.intermediateChecked ? Asked(utilisation, d.intermediate) : std::nullopt};
  const EnvelopeMaximum envelope = envelopeFinder(d.envelopeAxes.Mx, d.envelopeAxes.My);
  // When the envelope gave no answer, its demand falls back to the semi-axes, so the result still
  // shows a moment pair.
  result.situations[3] = {SituationKind::MinimumEnvelope, true,
                          envelope.utilisation ? Demand{envelope.Mx, envelope.My} : d.envelopeAxes,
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
    // Strict > keeps the first of equal utilisations as governing.
    if (!result.utilisation || *s.utilisation > *result.utilisation) {
      result.utilisation = s.utilisation;
      result.governing = s.kind;
    }
  }
  // Clearing the largest found before the break makes ok false below.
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
