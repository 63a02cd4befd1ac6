#pragma once

#include <functional>
#include <vector>

#include "nbr/code/findings.h"

namespace nbr {

// Whether a rule is one of strength (the section's capacity and a member's situations),
// not of detailing or of the steel's limits.
bool IsStrengthRule(Rule rule);

// Whether every strength rule among the outcomes holds.
bool StrengthHolds(const std::vector<RuleOutcome>& outcomes);

// As,calc: the least area of `bars` equal bars of continuous size, in the chosen layout
// and at its d', for which `holds(barArea)` (every strength situation holds), found by
// bisection below the chosen bar's area, which holds; never below As,min. The area a hand
// calculation or an abacus gives, to set beside the bars' As,ef. cm².
double CalculatedArea(int bars, double chosenBarArea, double AsMin,
                      const std::function<bool(double barArea)>& holds);

}  // namespace nbr
