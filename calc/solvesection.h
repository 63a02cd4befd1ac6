#pragma once

#include <array>
#include <functional>

#include "calc/domain.h"
#include "calc/sectionstate.h"

namespace modRun {

enum class Outcome {
  Solved,
  NoSolution,
  // A section that cannot be built (width or strength not positive, bottom bars not
  // below the top ones, negative cover or bar area), a division by zero, or a value
  // that does not fit a float.
  CalculationFailure,
};

struct Solution {
  Outcome outcome = Outcome::NoSolution;
  // The record as the last step left it (x already moved on by 0.1).
  SectionState state;
  // When solved: the scan that reached Nd and the depth of its last step.
  Domain domain = Domain::Two;
  float stepX = 0;
  // The step before that one, possibly in an earlier scan; steps counts how many.
  Domain previousDomain = Domain::Two;
  float previousX = 0;
  // Steps performed by each scan.
  std::array<int, 3> steps{};
};

// Finds MRd for NRd = Nd by scanning the neutral-axis depth in 0.1 cm steps through
// the three strain domains.
Solution SolveSection(const SectionInputs& inputs);

// Called after every step with the record and the scan it belongs to.
using StepObserver = std::function<void(const SectionState&, Domain)>;

// Runs all three scans to their ends without stopping at Nd, reporting each step:
// the section's N–M interaction curve. Solved here means the curve is complete.
Solution TraceScans(const SectionInputs& inputs, const StepObserver& observer);

}  // namespace modRun
