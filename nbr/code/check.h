#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "nbr/analysis/capacity.h"
#include "nbr/analysis/oblique.h"
#include "nbr/analysis/planeresistance.h"
#include "nbr/code/column.h"
#include "nbr/code/detailing.h"
#include "nbr/code/findings.h"
#include "nbr/input/refusal.h"

namespace nbr {

// The bars of a check: the area of one bar, or its commercial diameter.
struct BarSize {
  std::optional<double> area;        // cm²
  std::optional<double> diameterMm;  // mm
};

// The stirrups: φt and the largest spacing, written "φt 5 c/ 15".
struct Stirrups {
  double diameterMm = 0;
  double spacing = 0;  // whole cm
};

// The verdict on a column with given bars, and everything behind it.
struct CheckResult {
  PreparedColumn column;  // section with its bars (d', bar area), materials, design forces
  double As = 0;          // all the bars
  double barMm = 0;       // φ, given or of the bar's area
  ForceRange range;       // direction x
  // The plane at Nd toward the demand: direction x without My or with My = 0.
  std::optional<PlaneResistance> capacity;
  // MRd,xx and MRd,yy at Nd; a check in direction x alone leaves MRd,yy to UniaxialOf.
  UniaxialCapacities uniaxial;
  std::optional<double> demandUtilisation;       // the demand alone (exact, or approximate)
  std::optional<double> exactUtilisation;        // radial, with My
  std::optional<double> approximateUtilisation;  // 17.2.5.2, with My
  std::optional<EnvelopeResult> envelope;        // the minimum-moment ellipse, with My
  std::optional<double> utilisation;             // the governing one
  Stirrups stirrups;
  Ties ties;
  std::vector<RuleOutcome> outcomes;  // every rule, held or not
  std::vector<FailedRule> failed;     // those not held
  std::vector<Warning> warnings;
  bool ok = false;  // every rule holds
};

// One bar of a check: its φ (mm) and area (cm²), from whichever of the two was given.
struct SizedBar {
  double diameterMm = 0;
  double area = 0;
};

// The bar given for a check of an accepted column; refuses a φ that is not commercial, an
// area that is negative or not a number, and a bar whose d' (from the cover) leaves no
// room between the faces' bars.
std::variant<SizedBar, Refusal> SizeBar(const PreparedColumn& column, const BarSize& bars);

// Checks the column with bars of the given size in its layout.
std::variant<CheckResult, Refusal> Check(const ColumnInput& input, const BarSize& bars);
// Bars of the area As1 (cm²).
std::variant<CheckResult, Refusal> Check(const ColumnInput& input, double As1);

// The same for a column already accepted, with a bar of φ mm and area (cm²), the section's
// layout and d' for that bar.
CheckResult CheckPrepared(const PreparedColumn& column, double barMm, double barArea);

// Only the rules that do not depend on the moments (NRd,max, the steel limits, detailing),
// with the stirrups and ties: the part a member adds its situations to. MRd,yy is left to
// UniaxialOf, as in a check in direction x alone.
CheckResult CheckWithoutMoments(const PreparedColumn& column, double barMm, double barArea);

// MRd,xx and MRd,yy of a check, MRd,yy found here when the check did not need it.
UniaxialCapacities UniaxialOf(const CheckResult& result);

// The failed rules and the verdict, read from the outcomes.
void Conclude(CheckResult& result);

}  // namespace nbr
