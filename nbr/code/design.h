#pragma once

#include <functional>
#include <optional>
#include <utility>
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
  SearchTooLong,        // value kCandidateBudget: so many were checked and none passed
};

// The most candidates one design checks, so that none takes more than about a second
// (a large member's check takes about a millisecond); past it the design stops and asks
// for the bars instead of searching on.
inline constexpr int kCandidateBudget = 750;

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
  // As,calc: the least area of this layout's bars that every strength situation takes, at
  // least As,min (CalculatedArea), beside As, the area the bars give.
  double AsCalc = 0;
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

// The walk every design shares: the candidates by cost, each as a trial column with its
// section, two cheap screens (NRd,max; with `envelope` (a, b), the ends of that ellipse),
// then `passes`, which checks the trial and keeps its own answer when it passes, and lowers
// `least` to the utilisation it found. Ends at the first that passes, or with why none does.
struct Walked {
  std::optional<Candidate> chosen;
  Section section;  // of the chosen candidate
  std::optional<DesignShortfall> shortfall;
  int checked = 0;
};
using TrialCheck = std::function<bool(const PreparedColumn& trial, const Candidate& candidate,
                                      const Section& section, double& least)>;
Walked WalkCandidates(const PreparedColumn& column, double barCost,
                      std::optional<std::pair<double, double>> envelope, const TrialCheck& passes);

// The chosen bars, with the check of the column with them.
DesignedBars BarsOf(const Candidate& candidate, const Section& section, CheckResult check);

// The cheapest candidate whose check passes.
std::variant<DesignResult, Refusal> Design(const ColumnInput& input,
                                           double barCost = kDefaultBarCost);
DesignResult DesignPrepared(const PreparedColumn& column, double barCost = kDefaultBarCost);

}  // namespace nbr
