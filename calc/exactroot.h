#pragma once

#include <optional>

#include "calc/domain.h"
#include "calc/solvesection.h"

namespace modRun {

// Where the scan formulas, evaluated in double, give NRd = Nd exactly.
struct ExactRoot {
  double x = 0;
  double MRd = 0;
  double NRd = 0;
  Domain domain = Domain::Two;
};

// The two grid steps around the answer: the last one with NRd < Nd and the one that
// solved. They may belong to different scans.
struct RootBracket {
  float xBelow = 0;
  Domain domainBelow = Domain::Two;
  float xSolved = 0;
  Domain domainSolved = Domain::Two;
};

// The bracket of a solved section; nullopt when it is not solved or the solving step
// was the first step of all (nothing below it).
std::optional<RootBracket> BracketOf(const Solution& solved);

// Bisects the bracket in double from a double copy of the prepared record, using the
// same step formulas as the grid (each point with the formulas of the scan it lies
// in). The grid answer in `solved` is not touched. nullopt when there is no bracket
// or the double evaluation fails.
std::optional<ExactRoot> FindExactRoot(const Solution& solved);

}  // namespace modRun
