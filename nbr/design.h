#pragma once

#include <optional>
#include <variant>

#include "nbr/check.h"
#include "nbr/column.h"
#include "nbr/refusal.h"

namespace nbr {

// Why the design has no acceptable four-bar answer.
enum class ShortfallReason {
  MinimumAboveMaximum,  // value As,min (from a large Nd), limit As,max: no area meets both
  ForceAboveMaximum,    // even with As,max: value Nd, limit NRd,max, area As,max
  MomentAboveMaximum,   // even with As,max: value Md,design, limit MRd, area As,max
  NoBarLargeEnough,     // value As1 needed, limit the area of the largest bar
  BarTooThick,          // value φ of the smallest bar large enough, limit bmin/8, area As1 needed
  BarsAboveMaximum,     // value 4·As1 of the chosen bars, limit As,max, with their φ
};

struct DesignShortfall {
  ShortfallReason reason = ShortfallReason::ForceAboveMaximum;
  double value = 0;
  double limit = 0;
  double area = 0;        // cm²
  double diameterMm = 0;  // the bar concerned, when there is one
  double gammaN = 1;      // the factor already in Nd and Md, for the texts
};

// Four bars of the chosen commercial diameter, and the check of the column with them.
struct DesignedBars {
  double diameterMm = 0;
  double As1 = 0;  // π·φ²/4, cm²
  double rho = 0;  // 100·4·As1/Ac, %
  CheckResult check;
};

struct DesignResult {
  PreparedColumn column;
  std::optional<double> AsRequired;   // smallest total As in [As,min, As,max] that holds
  std::optional<double> As1Required;  // AsRequired / 4
  std::optional<DesignedBars> bars;
  std::optional<DesignShortfall> shortfall;
  bool ok = false;  // bars found and their check passes
};

// The smallest As with MRd(Nd; As) ≥ Md,design, then the smallest commercial bar that
// gives it and fits the 1/8 rule.
std::variant<DesignResult, Refusal> Design(const ColumnInput& input);

}  // namespace nbr
