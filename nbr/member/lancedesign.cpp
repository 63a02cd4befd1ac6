#include "nbr/member/lancedesign.h"

#include <algorithm>
#include <limits>

#include "nbr/analysis/oblique.h"
#include "nbr/code/calculatedarea.h"
#include "nbr/input/inputguard.h"

namespace nbr {

MemberColumnInput MemberOf(const LanceInput& lance, const Combination& combination) {
  MemberColumnInput in;
  in.column = lance.column;
  in.column.Nd = combination.Nd;
  in.column.Mx = 0;
  in.column.My = 0.0;
  in.x = {lance.lex, combination.MxTop, combination.MxBase, combination.MxMid, lance.supportX};
  in.y = {lance.ley, combination.MyTop, combination.MyBase, combination.MyMid, lance.supportY};
  in.method = lance.method;
  return in;
}

namespace {

// Every combination checked on a candidate's layout and φ at one bar area.
struct CombinationsChecked {
  std::vector<MemberCheckResult> answers;  // per combination; empty past a failure
  std::optional<double> largest;           // the largest utilisation of those checked
  bool held = false;
};

// Checks the combinations from `first` round to the one before it, up to the first that
// `holds` refuses, which becomes `first`: the next trial mostly fails it too, and one
// failure is enough to leave a trial.
CombinationsChecked CheckCombinations(const std::vector<PreparedMemberColumn>& prepared,
                                      const Candidate& candidate, double barArea,
                                      std::size_t& first, bool (*holds)(const MemberCheckResult&)) {
  const std::size_t count = prepared.size();
  CombinationsChecked checked;
  checked.answers.resize(count);
  SharedEnvelopes envelopes;  // one section: the candidate's bars at barArea
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = (first + k) % count;
    PreparedColumn trial = prepared[i].column;
    trial.section.layout = candidate.layout;
    MemberCheckResult& answer = checked.answers[i];
    answer = CheckOnSection(prepared[i].member,
                            CheckWithoutMoments(trial, candidate.diameterMm, barArea), &envelopes);
    if (const auto& u = answer.member.utilisation) {
      checked.largest = checked.largest ? std::max(*checked.largest, *u) : *u;
    }
    if (!holds(answer)) {
      first = i;
      return checked;
    }
  }
  checked.held = true;
  return checked;
}

// As,calc of a lance as of one column, but every combination's strength must hold: the
// chosen layout and φ, the bar's area bisected. As,min is the heaviest combination's, the
// largest. The combination that failed the last trial is asked first.
double LanceCalculatedArea(const LanceDesignResult& result, const Candidate& chosen, double AsMin) {
  std::size_t first = result.governing;
  return CalculatedArea(result.bars->count, result.bars->As1, AsMin, [&](double barArea) {
    return CheckCombinations(result.prepared, chosen, barArea, first,
                             [](const MemberCheckResult& answer) {
                               return StrengthHolds(answer.section.outcomes);
                             })
        .held;
  });
}

}  // namespace

std::variant<LanceDesignResult, LanceRefusal> DesignLance(const LanceInput& lance, double barCost,
                                                          const CandidateFilter& admit) {
  if (lance.combinations.empty()) {
    return LanceRefusal{0,
                        MemberRefusals{Refusal{RefusalReason::NotPositive, Field::Nd, 0, 0, {}}}};
  }
  LanceDesignResult result;
  result.barCost = barCost;
  for (std::size_t i = 0; i < lance.combinations.size(); ++i) {
    auto prepared = PrepareMemberColumn(MemberOf(lance, lance.combinations[i]));
    if (auto* refusal = std::get_if<MemberRefusals>(&prepared)) return LanceRefusal{i, *refusal};
    result.prepared.push_back(std::get<PreparedMemberColumn>(std::move(prepared)));
  }
  if (auto refusal = GuardNumber(Field::Bars, barCost)) return LanceRefusal{0, {*refusal}};
  if (barCost < 0) {
    return LanceRefusal{0, {Refusal{RefusalReason::Negative, Field::Bars, barCost, 0, {}}}};
  }
  // The walk runs on the combination of the largest Nd: the most As,min and the strictest
  // NRd,max, both screens every other combination passes when this one does.
  const std::size_t heaviest = HeaviestCombination(result.prepared);
  const PreparedColumn& column = result.prepared[heaviest].column;
  const Demand axes = result.prepared[heaviest].member.demands.envelopeAxes;
  const bool exact = column.interaction == Interaction::Exact;
  std::vector<MemberCheckResult> passed;
  std::size_t first = heaviest;
  const Walked walked = WalkCandidates(
      column, barCost, exact ? std::optional(std::pair{axes.Mx, axes.My}) : std::nullopt,
      [&](const PreparedColumn&, const Candidate& candidate, const Section& section,
          double& least) {
        if (admit && !admit(candidate)) return false;
        CombinationsChecked checked =
            CheckCombinations(result.prepared, candidate, section.barArea, first,
                              [](const MemberCheckResult& answer) { return answer.ok; });
        if (!checked.held) {
          // Left at its first failure: the largest utilisation found so far stands for the
          // candidate's, which is the same for one combination.
          if (checked.largest) least = std::min(least, *checked.largest);
          return false;
        }
        passed = std::move(checked.answers);
        return true;
      });
  result.candidatesChecked = walked.checked;
  result.shortfall = walked.shortfall;
  if (!walked.chosen || passed.empty()) return result;
  double largest = -1;
  for (std::size_t i = 0; i < passed.size(); ++i) {
    const double u = passed[i].member.utilisation.value_or(0);
    if (u > largest) {
      largest = u;
      result.governing = i;
    }
  }
  result.situation = passed[result.governing].member.governing;
  result.bars = BarsOf(*walked.chosen, walked.section, passed[result.governing].section);
  result.bars->AsCalc = LanceCalculatedArea(result, *walked.chosen, column.AsMin);
  result.answers = std::move(passed);
  result.ok = true;
  return result;
}

std::size_t HeaviestCombination(const std::vector<PreparedMemberColumn>& prepared) {
  std::size_t heaviest = 0;
  for (std::size_t i = 1; i < prepared.size(); ++i) {
    if (prepared[i].column.Nd > prepared[heaviest].column.Nd) heaviest = i;
  }
  return heaviest;
}

bool BaseLeavesTension(const MemberCheckResult& answer) {
  const SituationResult& base = answer.member.situations[1];
  const Section& section = answer.section.column.section;
  const auto plane = CapacityToward(section, answer.section.column.materials,
                                    answer.member.member.Nd, {base.demand.Mx, base.demand.My});
  const auto* found = std::get_if<PlaneResistance>(&plane);
  if (!found) return false;
  return std::any_of(found->rows.begin(), found->rows.end(),
                     [](const RowState& row) { return row.strain < 0; });
}

}  // namespace nbr
