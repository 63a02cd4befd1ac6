/*
 * Searches for the cheapest bars that pass the column check. CandidatesOf lists every layout and
 * diameter that meets the detailing rules and the As,min and As,max limits, sorted by cost.
 * WalkCandidates goes through that list with two cheap screens and a budget, and asks a TrialCheck
 * about each candidate. DesignPrepared supplies a check that first asks a strength screen and then
 * runs the full CheckPrepared; on success it fills in the designed bars and As,calc. Design
 * prepares the raw input and refuses bad numbers before any of this runs.
 */
#include "nbr/code/design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "nbr/code/calculatedarea.h"
#include "nbr/code/rules.h"
#include "nbr/code/strengthatarea.h"
#include "nbr/code/strengthscreen.h"
#include "nbr/input/inputguard.h"

namespace nbr {
namespace {

// Bars per face that keep both spacing rules: from the fewest (axis spacing) to the most
// (clear spacing), or none.
std::pair<int, int> BarsPerFace(double length, double dl, double barMm, const PreparedColumn& c) {
  // span is the distance between the two outer bar axes; when it is not positive the pair returned
  // has fewest above most, so the caller's loop over that face runs zero times.
  const double span = length - 2 * dl;
  if (!(span > 0)) return {2, 1};
  const double clear = std::max({2.0, barMm / 10, 1.2 * c.aggregateMm / 10});
  const double axis = BarSpacingLimit(SmallestDimensionOf(c.section));
  // Spacing span/(n−1) must not exceed the axis limit, so n ≥ span/axis + 1; the −1e-9 keeps an
  // exact quotient from adding a bar. With span 32 cm and a 20 cm limit: ceil(1.6) + 1 = 3.
  const int fewest = std::max(2, static_cast<int>(std::ceil(span / axis - 1e-9)) + 1);
  // Each axis spacing must hold the clear gap plus one bar, so n ≤ span/(clear + φ) + 1: span 32,
  // clear 2.28 and φ 1.6 cm give floor(8.25) + 1 = 9.
  const int most = static_cast<int>(std::floor(span / (clear + barMm / 10) + 1e-9)) + 1;
  return {fewest, std::min(most, 200)};
}

}  // namespace

bool EnvelopeEndsHold(const Section& section, const Materials& materials, double Nd, double a,
                      double b) {
  // The ellipse's end on the x axis is compared with the capacity in direction (1,0), and its end
  // on y with (0,1); a capacity that cannot be found counts as failing.
  for (const auto& [u, needed] : {std::pair{Direction{1, 0}, a}, std::pair{Direction{0, 1}, b}}) {
    const std::optional<double> MRd = MomentCapacityAt(ViewOf(section, u), materials, Nd, true);
    if (!MRd || *MRd < needed) return false;
  }
  return true;
}

std::vector<Candidate> CandidatesOf(const PreparedColumn& column, double barCost) {
  std::vector<Candidate> candidates;
  const double bmin = SmallestDimensionOf(column.section);
  const DesignBounds& bounds = column.bounds;
  // A diameter the user fixed is taken as typed; the detailing rules still judge it.
  std::vector<double> diameters(std::begin(kCommercialDiameters), std::end(kCommercialDiameters));
  if (bounds.diameterMm) diameters = {*bounds.diameterMm};
  for (const double phi : diameters) {
    if (!bounds.diameterMm && (phi < kMinimumBarDiameter || phi > MaximumBarDiameter(bmin))) {
      continue;
    }
    // The 1e-9 tolerance keeps a bound typed equal to a listed diameter from excluding it.
    if (bounds.leastDiameterMm && phi < *bounds.leastDiameterMm - 1e-9) continue;
    if (bounds.largestDiameterMm && phi > *bounds.largestDiameterMm + 1e-9) continue;
    // d' is recomputed for each diameter because, when it comes from the cover, it grows with φ.
    const double dl = DlFor(column, phi);
    auto [fewestX, mostX] = BarsPerFace(column.section.hx, dl, phi, column);
    auto [fewestY, mostY] = BarsPerFace(column.section.hy, dl, phi, column);
    if (bounds.layout) {
      // The layout the user fixed, whatever the spacing limits: the detailing rules below
      // say whether it holds.
      fewestX = mostX = bounds.layout->nx;
      fewestY = mostY = bounds.layout->ny;
    }
    const double area = BarArea(phi);
    for (int nx = fewestX; nx <= mostX; ++nx) {
      for (int ny = fewestY; ny <= mostY; ++ny) {
        Section section = column.section;
        section.layout = {nx, ny};
        section.dl = dl;
        section.barArea = area;
        const double As = SteelAreaOf(section);
        if (As < column.AsMin || As > column.AsMax) continue;
        if (!AllHold(DetailingOutcomes(section, DetailingChoiceFor(column, phi)))) continue;
        // Four bars giving 8.04 cm² at k = 0.5 cost 8.04 + 2 = 10.04.
        candidates.push_back({{nx, ny}, phi, As + barCost * BarCount(section.layout)});
      }
    }
  }
  // Each key once, not at every comparison: the same order.
  using Key = std::tuple<long long, int, int>;
  std::vector<std::pair<Key, Candidate>> keyed;
  keyed.reserve(candidates.size());
  for (const Candidate& c : candidates) {
    // Rounding the cost to units of 1e-9 makes costs that differ only by rounding tie, so fewer
    // bars and then the smaller nx decide; stable_sort keeps generation order among full ties.
    keyed.push_back({{std::llround(c.cost * 1e9), BarCount(c.layout), c.layout.nx}, c});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) candidates[i] = keyed[i].second;
  return candidates;
}

Walked WalkCandidates(const PreparedColumn& column, double barCost,
                      std::optional<std::pair<double, double>> envelope, const TrialCheck& passes) {
  Walked walked;
  const double gammaN = column.gammaN;
  // Tested first because CandidatesOf would then return nothing, and the shortfall would read as
  // no layout fitting.
  if (column.AsMin > column.AsMax) {
    walked.shortfall = DesignShortfall{ShortfallReason::MinimumAboveMaximum, column.AsMin,
                                       column.AsMax, 0, gammaN};
    return walked;
  }
  const std::vector<Candidate> candidates = CandidatesOf(column, barCost);
  if (candidates.empty()) {
    walked.shortfall = DesignShortfall{ShortfallReason::NoLayoutFits, 0, 0, column.AsMax, gammaN};
    return walked;
  }
  double least = std::numeric_limits<double>::infinity();
  for (const Candidate& candidate : candidates) {
    PreparedColumn trial = column;
    trial.section.layout = candidate.layout;
    Section section = trial.section;
    section.dl = DlFor(column, candidate.diameterMm);
    section.barArea = BarArea(candidate.diameterMm);
    // Candidates rejected by the NRd,max or ellipse screens do not count against the budget.
    if (column.Nd > RangeOf(ViewOf(section, {1, 0}), column.materials).NRdMax) continue;
    if (envelope && !EnvelopeEndsHold(section, column.materials, column.Nd, envelope->first,
                                      envelope->second)) {
      continue;
    }
    // The budget stops the walk only when one more candidate would be checked; exactly
    // kCandidateBudget checks with none passing ends as NoCandidatePasses.
    if (walked.checked == kCandidateBudget) {
      walked.shortfall = DesignShortfall{ShortfallReason::SearchTooLong, kCandidateBudget, 0,
                                         column.AsMax, gammaN};
      return walked;
    }
    ++walked.checked;
    // Candidates come cheapest first, so the first that passes is the answer.
    if (!passes(trial, candidate, section, least)) continue;
    walked.chosen = candidate;
    walked.section = section;
    return walked;
  }
  // value is the least utilisation seen, which stays infinite when no candidate reached passes or
  // reported one.
  walked.shortfall =
      DesignShortfall{ShortfallReason::NoCandidatePasses, least, 1, column.AsMax, gammaN};
  return walked;
}

DesignedBars BarsOf(const Candidate& candidate, const Section& section, CheckResult check) {
  DesignedBars bars;
  bars.layout = candidate.layout;
  bars.count = BarCount(candidate.layout);
  bars.diameterMm = candidate.diameterMm;
  bars.As1 = section.barArea;
  bars.As = check.As;
  bars.rho = 100 * bars.As / AreaOf(section);
  bars.cost = candidate.cost;
  bars.check = std::move(check);
  return bars;
}

DesignResult DesignPrepared(const PreparedColumn& column, double barCost) {
  DesignResult result;
  result.column = column;
  result.barCost = barCost;
  // The minimum-moment ellipse screen applies only when both directions are checked with the exact
  // interaction.
  const bool ellipse = BothDirections(column) && column.interaction == Interaction::Exact;
  const auto trialOf = [&](const Layout& layout) {
    PreparedColumn trial = column;
    trial.section.layout = layout;
    return trial;
  };
  // Most candidates fail one part of the check; the screen leaves them for that part alone.
  StrengthScreen screen = ScreenOfSection(column);
  std::vector<LeftCandidate> left;
  std::optional<CheckResult> passed;
  Walked walked = WalkCandidates(
      column, barCost,
      ellipse ? std::optional(std::pair{column.M1dMin, column.M1dMinY}) : std::nullopt,
      [&](const PreparedColumn& trial, const Candidate& candidate, const Section& section,
          double& least) {
        // A candidate the screen proves to fail is set aside with its bound, without a full check,
        // so it does not lower least here.
        if (const std::optional<Bound> bound = ProvenFailure(screen, section, column.materials)) {
          left.push_back({candidate, section, *bound});
          return false;
        }
        CheckResult check = CheckPrepared(trial, candidate.diameterMm, section.barArea);
        if (check.utilisation) least = std::min(least, *check.utilisation);
        if (!check.ok) return false;
        passed = std::move(check);
        return true;
      });
  // Only when nothing passed is the reported utilisation refined, from the set-aside candidates
  // with a full check and the screen's radial part for each.
  if (walked.shortfall && walked.shortfall->reason == ShortfallReason::NoCandidatePasses) {
    walked.shortfall->value = LeastUtilisation(
        walked.shortfall->value, std::move(left),
        [&](const LeftCandidate& c) {
          return CheckPrepared(trialOf(c.candidate.layout), c.candidate.diameterMm,
                               c.section.barArea)
              .utilisation;
        },
        [&](const LeftCandidate& c) { return RadialPart(screen, c.section, column.materials); });
  }
  result.candidatesChecked = walked.checked;
  result.shortfall = walked.shortfall;
  if (walked.chosen && passed) {
    result.bars = BarsOf(*walked.chosen, walked.section, std::move(*passed));
    const PreparedColumn trial = trialOf(walked.chosen->layout);
    const double diameter = walked.chosen->diameterMm;
    Section probe = walked.section;
    // probe and memory persist across the calls CalculatedArea makes, and each call changes only
    // the bar area of probe.
    AreaMemory memory;
    result.bars->AsCalc =
        CalculatedArea(result.bars->count, result.bars->As1, column.AsMin, [&](double barArea) {
          probe.barArea = barArea;
          if (SettlesStrength(screen))
            return StrengthHoldsAt(screen, probe, column.materials, memory);
          return StrengthHolds(CheckPrepared(trial, diameter, barArea).outcomes);
        });
    result.ok = true;
  }
  return result;
}

std::variant<DesignResult, Refusal> Design(const ColumnInput& input, double barCost) {
  const std::variant<PreparedColumn, Refusal> prepared = PrepareColumn(input);
  if (const auto* refusal = std::get_if<Refusal>(&prepared)) return *refusal;
  if (auto refusal = GuardNumber(Field::Bars, barCost)) return *refusal;
  // A barCost of 0 is accepted and ranks candidates by As alone.
  if (barCost < 0) return Refusal{RefusalReason::Negative, Field::Bars, barCost, 0, {}};
  return DesignPrepared(std::get<PreparedColumn>(prepared), barCost);
}

}  // namespace nbr
