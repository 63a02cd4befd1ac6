#include "nbr/code/calculatedarea.h"

#include <algorithm>

namespace nbr {

bool IsStrengthRule(Rule rule) {
  switch (rule) {
    case Rule::MomentCapacity:
    case Rule::DemandCapacity:
    case Rule::MinimumEnvelope:
    case Rule::ForceCapacity:
    case Rule::TopSituation:
    case Rule::BaseSituation:
    case Rule::IntermediateSituation:
    case Rule::EnvelopeSituation:
      return true;
    default:
      return false;
  }
}

bool StrengthHolds(const std::vector<RuleOutcome>& outcomes) {
  return std::all_of(outcomes.begin(), outcomes.end(),
                     [](const RuleOutcome& o) { return !IsStrengthRule(o.rule) || o.holds; });
}

double CalculatedArea(int bars, double chosenBarArea, double AsMin,
                      const std::function<bool(double barArea)>& holds) {
  // A hundredth of a square millimetre in all the bars: far below any table's digits.
  constexpr double kTolerance = 1e-4;  // cm²
  double low = 0;
  double high = chosenBarArea;
  // high only falls: once its area is at most As,min the answer is As,min, whatever the
  // areas left to ask would say, so they are not asked.
  const auto settled = [&] { return high * bars <= AsMin; };
  if (settled()) return std::max(AsMin, high * bars);
  if (holds(low)) {
    high = low;
  } else {
    while ((high - low) * bars > kTolerance && !settled()) {
      const double middle = (low + high) / 2;
      (holds(middle) ? high : low) = middle;
    }
  }
  return std::max(AsMin, high * bars);
}

}  // namespace nbr
