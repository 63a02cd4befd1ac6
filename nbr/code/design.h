#pragma once

#include <optional>
#include <variant>

#include "nbr/code/check.h"
#include "nbr/code/column.h"
#include "nbr/input/refusal.h"

namespace nbr {

// Why the design has no acceptable bars.
enum class ShortfallReason {
  MinimumAboveMaximum,  // value As,min (from a large Nd), limit As,max: no area meets both
  NoLayoutFits,         // no layout and diameter meets the detailing rules within As,max
  NoCandidatePasses,    // value the least utilisation found, limit 1; area As,max
};

struct DesignShortfall {
  ShortfallReason reason = ShortfallReason::NoCandidatePasses;
  double value = 0;
  double limit = 0;
  double area = 0;    // cm²
  double gammaN = 1;  // the factor already in Nd and the moments, for the texts
};

// The chosen bars and the check of the column with them.
struct DesignedBars {
  Layout layout;
  int count = 0;
  double diameterMm = 0;
  double As1 = 0;   // one bar, π·φ²/4, cm²
  double As = 0;    // all of them
  double rho = 0;   // 100·As/Ac, %
  double cost = 0;  // As + k·n
  CheckResult check;
};

// The per-bar term of the cost, cm² a bar: the labour of placing it.
inline constexpr double kDefaultBarCost = 0.5;

struct DesignResult {
  PreparedColumn column;
  double barCost = kDefaultBarCost;
  std::optional<DesignedBars> bars;
  std::optional<DesignShortfall> shortfall;
  int candidatesChecked = 0;
  bool ok = false;  // bars found and their check passes
};

// One candidate of the search: a layout and a diameter that meet the detailing rules.
struct Candidate {
  Layout layout;
  double diameterMm = 0;
  double cost = 0;
};

// Every layout nx×ny and commercial diameter that meets the detailing rules with
// As,min ≤ As ≤ As,max, cheapest first: cost As + k·n (compared to 1e-9), then fewer
// bars, then the smaller nx.
std::vector<Candidate> CandidatesOf(const PreparedColumn& column, double barCost);

// A necessary condition for the minimum-moment ellipse with semi-axes a and b, cheap (two
// roots): its ends on the axes lie within the contour of inclined planes.
bool EnvelopeEndsHold(const Section& section, const Materials& materials, double Nd, double a,
                      double b);

// The cheapest candidate whose check passes.
std::variant<DesignResult, Refusal> Design(const ColumnInput& input,
                                           double barCost = kDefaultBarCost);
DesignResult DesignPrepared(const PreparedColumn& column, double barCost = kDefaultBarCost);

}  // namespace nbr
