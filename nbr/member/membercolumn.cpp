/*
 * Joins a column's section check to its member check. PrepareMemberColumn prepares the section
 * with zero moments, then prepares the member at the section's γn and fcd. CheckOnSection runs the
 * member's situations on a section's check and splices their outcomes into it. CheckMemberColumn
 * checks one given bar size. DesignMemberColumn walks the candidates that WalkCandidates offers,
 * sets aside those the screen proves to fail, keeps the one that passes, and bisects its bar area
 * for As,calc.
 */
#include "nbr/member/membercolumn.h"

#include <cmath>
#include <limits>

#include "nbr/analysis/oblique.h"
#include "nbr/code/calculatedarea.h"
#include "nbr/code/rules.h"
#include "nbr/code/strengthatarea.h"
#include "nbr/code/strengthscreen.h"
#include "nbr/input/inputguard.h"

namespace nbr {

std::variant<PreparedMemberColumn, MemberRefusals> PrepareMemberColumn(
    const MemberColumnInput& in) {
  ColumnInput sectionInput = in.column;
  sectionInput.Mx = 0;
  sectionInput.My = 0.0;  // both directions: the member checks them
  const auto column = PrepareColumn(sectionInput);
  // A section refusal is wrapped as a one-entry MemberRefusals, so callers see a single refusal
  // type.
  if (const auto* refusal = std::get_if<Refusal>(&column)) return MemberRefusals{*refusal};
  const PreparedColumn& prepared = std::get<PreparedColumn>(column);
  MemberInput member;
  member.hx = in.column.hx;
  member.hy = in.column.hy;
  member.Nd = in.column.Nd;
  // fcd and γn come from the prepared column, so the member and the section use the same values
  // and PrepareMember does not derive its own γn.
  member.fcd = prepared.materials.concrete.fcd;
  member.x = in.x;
  member.y = in.y;
  member.method = in.method;
  member.gammaN = prepared.gammaN;
  const auto preparedMember = PrepareMember(member);
  if (const auto* refusal = std::get_if<MemberRefusal>(&preparedMember)) {
    return MemberRefusals{*refusal};
  }
  return PreparedMemberColumn{prepared, std::get<PreparedMember>(preparedMember)};
}

namespace {

// Maps each situation to the rule its outcome is reported under; the trailing return only covers
// values outside the enum.
Rule RuleOf(SituationKind kind) {
  switch (kind) {
    case SituationKind::Top:
      return Rule::TopSituation;
    case SituationKind::Base:
      return Rule::BaseSituation;
    case SituationKind::Intermediate:
      return Rule::IntermediateSituation;
    case SituationKind::MinimumEnvelope:
      return Rule::EnvelopeSituation;
  }
  return Rule::TopSituation;
}

// The envelope at Nd on the ellipse (ax, ay), found once for those sharing `envelopes`.
std::optional<EnvelopeResult> EnvelopeOn(const Section& section, const Materials& materials,
                                         double Nd, double ax, double ay,
                                         SharedEnvelopes* envelopes) {
  // Without a shared cache, each call computes the envelope afresh.
  if (!envelopes) return EnvelopeUtilisation(section, materials, Nd, ax, ay);
  for (const SharedEnvelopes::Found& f : envelopes->found) {
    // The key leaves out section and materials, so one SharedEnvelopes must serve a single
    // section; a hit needs exactly equal doubles, and a cached nullopt also counts, so a failed
    // search is not repeated.
    if (f.Nd == Nd && f.ax == ax && f.ay == ay) return f.result;
  }
  envelopes->found.push_back({Nd, ax, ay, EnvelopeUtilisation(section, materials, Nd, ax, ay)});
  return envelopes->found.back().result;
}

// The member's situations on the section of `check`, by the column's interaction.
MemberResult Situations(const PreparedMember& member, const CheckResult& check,
                        SharedEnvelopes* envelopes) {
  const PreparedColumn& column = check.column;
  const Section& section = column.section;
  const Materials& materials = column.materials;
  const double Nd = member.Nd;
  const bool exact = column.interaction == Interaction::Exact;
  // The exact interaction asks the radial utilisation on the real section at the member's Nd;
  // otherwise the approximate one uses the uniaxial capacities that CheckOnSection filled in.
  const SectionUtilisation point = [&](double Mx, double My, bool onEllipse) {
    if (!exact) return ApproximateUtilisation({Mx, My}, check.uniaxial);
    return RadialUtilisation(section, materials, Nd, {Mx, My}, onEllipse);
  };
  const EnvelopeFinder envelope = [&](double a, double b) {
    const std::optional<EnvelopeResult> found =
        exact ? EnvelopeOn(section, materials, Nd, a, b, envelopes)
              : ApproximateEnvelopeUtilisation(check.uniaxial, a, b);
    EnvelopeMaximum maximum;
    // No result leaves the utilisation empty and the angle 0, which CheckMember reads as an
    // unanswered envelope.
    if (!found) return maximum;
    maximum.utilisation = found->utilisation;
    maximum.Mx = found->point.x;
    maximum.My = found->point.y;
    // Recovers the parametric θ of the found point, e.g. a = 200, b = 100 and the point (141.4,
    // 70.7) give atan2(0.707, 0.707) = π/4.
    maximum.angle = std::atan2(found->point.y / b, found->point.x / a);
    return maximum;
  };
  return CheckMember(member, point, envelope);
}

// The member's situations as a screen: the radial demands it asks and its envelope.
StrengthScreen ScreenOfMember(const PreparedMember& member, const PreparedColumn& column) {
  StrengthScreen screen;
  screen.Nd = member.Nd;
  // With the approximate interaction, the screen carries only Nd, with no demands and no ellipse.
  if (column.interaction != Interaction::Exact) return screen;
  const SituationDemands& d = member.demands;
  // Top and base are always listed, the intermediate only when the member checks it, and the
  // ellipse uses the envelope's semi-axes.
  screen.demands = {{d.top.Mx, d.top.My}, {d.base.Mx, d.base.My}};
  if (d.intermediateChecked) screen.demands.push_back({d.intermediate.Mx, d.intermediate.My});
  screen.ellipse = std::pair{d.envelopeAxes.Mx, d.envelopeAxes.My};
  return screen;
}

}  // namespace

MemberCheckResult CheckOnSection(const PreparedMember& member, CheckResult section,
                                 SharedEnvelopes* envelopes) {
  // Only the approximate interaction reads MRd,yy; the exact one solves the contour itself,
  // and a lance's walk checks every combination of every candidate.
  if (section.column.interaction != Interaction::Exact) section.uniaxial = UniaxialOf(section);
  MemberCheckResult result;
  result.member = Situations(member, section, envelopes);
  // A situation without an answer becomes infinite, so its rule fails (∞ ≤ 1 is false).
  const double none = std::numeric_limits<double>::infinity();
  std::vector<RuleOutcome> situations;
  for (const SituationResult& s : result.member.situations) {
    if (!s.checked) continue;
    const double value = s.utilisation.value_or(none);
    // Each checked situation is measured against a limit of 1, e.g. 0.93 passes and 1.02 fails.
    situations.push_back(OutcomeOf(RuleOf(s.kind), value, 1, value <= 1, section.column.gammaN));
  }
  // After NRd,max, where the moments' rules stand in a section's check.
  section.outcomes.insert(section.outcomes.begin() + 1, situations.begin(), situations.end());
  // The member's largest situation replaces the section's own utilisation before Conclude reads
  // the section.
  section.utilisation = result.member.utilisation;
  Conclude(section);
  // Both the concluded section and the member's situations must hold.
  result.ok = section.ok && result.member.ok;
  result.section = std::move(section);
  return result;
}

std::variant<MemberCheckResult, MemberRefusals> CheckMemberColumn(const MemberColumnInput& input,
                                                                  const BarSize& bars) {
  const auto prepared = PrepareMemberColumn(input);
  if (const auto* refusal = std::get_if<MemberRefusals>(&prepared)) return *refusal;
  const auto& both = std::get<PreparedMemberColumn>(prepared);
  // The bars are read as a section's check reads them; the section's own moments are not
  // checked here, the member's situations are.
  const auto bar = SizeBar(both.column, bars);
  // A refused bar size is wrapped in the same way as the column's refusals.
  if (const auto* refusal = std::get_if<Refusal>(&bar)) return MemberRefusals{*refusal};
  const SizedBar& sized = std::get<SizedBar>(bar);
  return CheckOnSection(both.member,
                        CheckWithoutMoments(both.column, sized.diameterMm, sized.area));
}

std::variant<MemberDesignResult, MemberRefusals> DesignMemberColumn(const MemberColumnInput& input,
                                                                    double barCost) {
  const auto prepared = PrepareMemberColumn(input);
  if (const auto* refusal = std::get_if<MemberRefusals>(&prepared)) return *refusal;
  // The bar cost is only judged once the column is accepted, so column refusals are reported
  // first.
  if (auto refusal = GuardNumber(Field::Bars, barCost)) return MemberRefusals{*refusal};
  if (barCost < 0)
    return MemberRefusals{Refusal{RefusalReason::Negative, Field::Bars, barCost, 0, {}}};
  const auto& both = std::get<PreparedMemberColumn>(prepared);
  const PreparedColumn& column = both.column;
  MemberDesignResult result;
  result.column = column;
  result.member = both.member;
  result.barCost = barCost;
  const Demand axes = both.member.demands.envelopeAxes;
  const bool exact = column.interaction == Interaction::Exact;
  // Each trial is a copy carrying a candidate's layout; the prepared column stays as the walk's
  // reference and the screen's source of materials.
  const auto trialOf = [&](const Layout& layout) {
    PreparedColumn trial = column;
    trial.section.layout = layout;
    return trial;
  };
  const auto checkOf = [&](const PreparedColumn& trial, double diameter, double barArea) {
    return CheckOnSection(both.member, CheckWithoutMoments(trial, diameter, barArea));
  };
  // Most candidates fail one situation; the screen leaves them for that situation alone.
  StrengthScreen screen = ScreenOfMember(both.member, column);
  std::vector<LeftCandidate> left;
  std::optional<MemberCheckResult> passed;
  Walked walked = WalkCandidates(
      column, barCost, exact ? std::optional(std::pair{axes.Mx, axes.My}) : std::nullopt,
      [&](const PreparedColumn& trial, const Candidate& candidate, const Section& section,
          double& least) {
        // A candidate the screen proves to fail is set aside with its bound rather than checked in
        // full, and the walk moves on.
        if (const std::optional<Bound> bound = ProvenFailure(screen, section, column.materials)) {
          left.push_back({candidate, section, *bound});
          return false;
        }
        MemberCheckResult answer = checkOf(trial, candidate.diameterMm, section.barArea);
        // least keeps the smallest utilisation of the fully checked candidates, which the
        // shortfall reports when none passes.
        if (answer.member.utilisation) least = std::min(least, *answer.member.utilisation);
        if (!answer.ok) return false;
        // Returning true marks this candidate as the walk's choice; its passing answer is kept.
        passed = std::move(answer);
        return true;
      });
  // Only when nothing passed are the set-aside candidates revisited, with a full check and the
  // screen's radial part offered for each.
  if (walked.shortfall && walked.shortfall->reason == ShortfallReason::NoCandidatePasses) {
    walked.shortfall->value = LeastUtilisation(
        walked.shortfall->value, std::move(left),
        [&](const LeftCandidate& c) {
          return checkOf(trialOf(c.candidate.layout), c.candidate.diameterMm, c.section.barArea)
              .member.utilisation;
        },
        [&](const LeftCandidate& c) { return RadialPart(screen, c.section, column.materials); });
  }
  result.candidatesChecked = walked.checked;
  result.shortfall = walked.shortfall;
  // Bars are filled in only when the walk chose a candidate and its passing answer was kept.
  if (walked.chosen && passed) {
    result.bars = BarsOf(*walked.chosen, walked.section, passed->section);
    result.answer = std::move(passed);
    const PreparedColumn trial = trialOf(walked.chosen->layout);
    const double diameter = walked.chosen->diameterMm;
    // probe copies the chosen section, so the bisection changes only its bar area.
    Section probe = walked.section;
    // One AreaMemory lives across every call of the bisection.
    AreaMemory memory;
    result.bars->AsCalc =
        CalculatedArea(result.bars->count, result.bars->As1, column.AsMin, [&](double barArea) {
          probe.barArea = barArea;
          // When the screen settles strength alone, the probe is tested without a full check;
          // otherwise a full member check at that area decides, judged by its strength outcomes
          // only.
          if (SettlesStrength(screen))
            return StrengthHoldsAt(screen, probe, column.materials, memory);
          return StrengthHolds(checkOf(trial, diameter, barArea).section.outcomes);
        });
    // Without a chosen candidate, ok stays false and the result carries the shortfall.
    result.ok = true;
  }
  return result;
}

}  // namespace nbr
