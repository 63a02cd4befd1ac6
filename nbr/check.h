#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "nbr/capacity.h"
#include "nbr/column.h"
#include "nbr/findings.h"
#include "nbr/planeresistance.h"
#include "nbr/refusal.h"

namespace nbr {

// The verdict on a column with given bars, and everything behind it.
struct CheckResult {
  PreparedColumn column;  // section with As1, materials, design forces, limits
  double As = 0;          // 4·As1
  ForceRange range;
  std::optional<PlaneResistance> capacity;  // NRd = Nd; none when Nd > NRd,max
  std::optional<double> utilisation;        // Md,design / MRd; none without a positive MRd
  bool ok = false;
  std::vector<FailedRule> failed;  // every rule broken, with value and limit
  std::vector<Warning> warnings;
};

// Checks four bars of As1 (cm²) in the column.
std::variant<CheckResult, Refusal> Check(const ColumnInput& input, double As1);

// The same for a column already accepted, with As1 ≥ 0.
CheckResult CheckPrepared(const PreparedColumn& column, double As1);

}  // namespace nbr
