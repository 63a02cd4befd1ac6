#pragma once

#include <string_view>
#include <vector>

namespace nbr {

// The rules an answer verifies. Each outcome carries the value, the limit and whether the
// rule holds; the verdict, the tool's lines, the dialog's marks and the memorial's tables
// all read this list, and nothing else restates a rule.
enum class Rule {
  MomentCapacity,       // Md,design ≤ MRd (direction x alone)
  DemandCapacity,       // utilisation of (Mx, My) ≤ 1
  MinimumEnvelope,      // utilisation over the minimum-moment ellipse ≤ 1
  ForceCapacity,        // Nd ≤ NRd,max
  MinimumSteel,         // As ≥ As,min
  MaximumSteel,         // As ≤ As,max
  MinimumDiameter,      // φ ≥ 10 mm
  MaximumDiameter,      // φ ≤ bmin/8
  ClearSpacingX,        // clear spacing along the faces of length hx ≥ max(2 cm, φ, 1,2·dmax)
  ClearSpacingY,        // the same along hy
  AxisSpacingX,         // axis spacing along hx ≤ min(2·bmin, 40 cm)
  AxisSpacingY,         // the same along hy
  BarInsideConcrete,    // d' ≥ φ/2 + φt + c (with a cover), d' > φ/2 always
  BarCover,             // c + φt ≥ φ
  StirrupCover,         // c ≥ φt
  AggregateSize,        // dmax ≤ 1,2·c
  ConcreteClassForCaa,  // fck ≥ the class's minimum for the environmental class
  // A member's situations: the utilisation of each ≤ 1.
  TopSituation,
  BaseSituation,
  IntermediateSituation,
  EnvelopeSituation,
};

struct RuleOutcome {
  Rule rule = Rule::MomentCapacity;
  double value = 0;
  double limit = 0;
  bool holds = true;
  std::string_view clause;  // item of NBR 6118:2014
  double gammaN = 1;        // the factor already in Nd and the moments, for the texts
};

// Kept for the places that list what failed.
using FailedRule = RuleOutcome;

std::string_view ClauseOf(Rule rule);

inline RuleOutcome OutcomeOf(Rule rule, double value, double limit, bool holds, double gammaN = 1) {
  return {rule, value, limit, holds, ClauseOf(rule), gammaN};
}

inline std::vector<RuleOutcome> FailedOf(const std::vector<RuleOutcome>& outcomes) {
  std::vector<RuleOutcome> failed;
  for (const RuleOutcome& o : outcomes) {
    if (!o.holds) failed.push_back(o);
  }
  return failed;
}

inline bool AllHold(const std::vector<RuleOutcome>& outcomes) {
  for (const RuleOutcome& o : outcomes) {
    if (!o.holds) return false;
  }
  return true;
}

// What deserves the user's attention without deciding the verdict.
enum class WarningKind {
  ConcreteBelowC20,        // value fck, limit 20 MPa
  MaximumSteelConvention,  // value 4 %, limit the standard's 8 %: a note
  DirectionYNotChecked,    // without My only direction x is checked
  InclinedBlock,           // the rectangular block at 0,9·αc·fcd on inclined planes
  CA60Stirrups,            // CA-60 bars take the 12·φ of CA-50 for the stirrup spacing
};

struct Warning {
  WarningKind kind = WarningKind::ConcreteBelowC20;
  double value = 0;
  double limit = 0;
};

}  // namespace nbr
