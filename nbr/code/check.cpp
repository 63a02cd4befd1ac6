/*
 * Checks a column with a given bar against every rule and builds a CheckResult. Unconcluded
 * computes the parts that do not depend on the moments: the bar's d', the steel area, the force
 * range and the capacity along x, the outcomes for NRd,max and the steel limits, detailing,
 * stirrups and ties. CheckPrepared inserts the moment outcomes right after the force rule, from
 * direction x alone or from both directions. Conclude then reads the failures. SizeBar and Check
 * refuse a bad bar before any analysis runs.
 */
#include "nbr/code/check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "nbr/code/rules.h"
#include "nbr/input/inputguard.h"

namespace nbr {
namespace {

// A missing utilisation counts as not holding.
bool AtMostOne(const std::optional<double>& u) { return u && *u <= 1; }

// MRd,yy of the check's section at its Nd.
std::optional<double> MomentCapacityYY(const PreparedColumn& column) {
  // The view in direction (0, 1) gives the capacity about the other axis.
  return MomentCapacityAt(ViewOf(column.section, {0, 1}), column.materials, column.Nd);
}

// Direction x alone, as the uniaxial model always did: Md,design = max(|Mx|, M1d,min).
// Its plane is also the uniaxial capacity MRd,xx; MRd,yy, which it does not read, is left
// to UniaxialOf.
void CheckDirectionX(CheckResult& r) {
  const PreparedColumn& column = r.column;
  if (const auto& plane = r.capacity) {
    const double utilisation = column.MdDesign / plane->MRd;
    if (plane->MRd > 0 && std::isfinite(utilisation)) r.demandUtilisation = utilisation;
    // Without a plane at Nd, no moment outcome is added here; the force rule records Nd against
    // NRd,max.
    r.outcomes.push_back(OutcomeOf(Rule::MomentCapacity, column.MdDesign, plane->MRd,
                                   AtMostOne(r.demandUtilisation), column.gammaN));
  }
  r.utilisation = r.demandUtilisation;
}

// Both directions: the demand as given and the minimum-moment ellipse.
void CheckBothDirections(CheckResult& r) {
  const PreparedColumn& column = r.column;
  const Section& section = column.section;
  const Moments demand{column.Mx, *column.My};
  auto toward = CapacityToward(section, column.materials, column.Nd, demand);
  r.uniaxial.yy = MomentCapacityYY(column);
  // The x plane from Unconcluded is dropped, so when CapacityToward finds no plane the capacity
  // stays empty instead of showing the x plane.
  r.capacity.reset();
  if (auto* plane = std::get_if<PlaneResistance>(&toward)) {
    r.exactUtilisation = RadialUtilisationOf(*plane, demand);
    r.capacity = std::move(*plane);
  }
  // The approximate utilisation is computed even in exact mode, so both are reported and the
  // interaction setting only picks which one governs.
  r.approximateUtilisation = ApproximateUtilisation(demand, r.uniaxial);
  const bool exact = column.interaction == Interaction::Exact;
  r.demandUtilisation = exact ? r.exactUtilisation : r.approximateUtilisation;
  r.envelope = exact ? EnvelopeUtilisation(section, column.materials, column.Nd, column.M1dMin,
                                           column.M1dMinY)
                     : ApproximateEnvelopeUtilisation(r.uniaxial, column.M1dMin, column.M1dMinY);
  // Infinity stands in for a missing utilisation, so its outcome fails and the recorded value is
  // not finite.
  const double none = std::numeric_limits<double>::infinity();
  r.outcomes.push_back(OutcomeOf(Rule::DemandCapacity, r.demandUtilisation.value_or(none), 1,
                                 AtMostOne(r.demandUtilisation), column.gammaN));
  const double envelope = r.envelope ? r.envelope->utilisation : none;
  r.outcomes.push_back(OutcomeOf(Rule::MinimumEnvelope, envelope, 1, envelope <= 1, column.gammaN));
  const double demandValue = r.demandUtilisation.value_or(none);
  // The governing utilisation is set only when both values are finite: demand 0.8 and envelope
  // 0.95 give 0.95.
  if (std::isfinite(demandValue) && std::isfinite(envelope)) {
    r.utilisation = std::max(demandValue, envelope);
  }
}

}  // namespace

namespace {

// CheckWithoutMoments before its verdict, which a check with the moments draws once, after
// adding them.
CheckResult Unconcluded(const PreparedColumn& column, double barMm, double barArea) {
  CheckResult r;
  r.column = column;
  r.column.section.barArea = barArea;
  r.column.section.dl = DlFor(column, barMm);
  r.barMm = barMm;
  const Section& section = r.column.section;
  r.As = SteelAreaOf(section);
  // One view along x serves both the range and the capacity at Nd.
  const SectionView alongXView = ViewOf(section, {1, 0});
  r.range = RangeOf(alongXView, column.materials);
  r.outcomes.reserve(24);
  // Direction x's plane is MRd,xx, and the capacity a check in direction x alone reads.
  auto alongX = CapacityAt(alongXView, column.materials, column.Nd, r.range);
  if (auto* plane = std::get_if<PlaneResistance>(&alongX)) {
    r.uniaxial.xx = plane->MRd;
    r.capacity = std::move(*plane);
  }
  // This outcome must stay first, because CheckPrepared reinserts the front outcome before the
  // moment rules.
  r.outcomes.push_back(OutcomeOf(Rule::ForceCapacity, column.Nd, r.range.NRdMax,
                                 column.Nd <= r.range.NRdMax, column.gammaN));
  // The steel limits are recorded without γn.
  r.outcomes.push_back(OutcomeOf(Rule::MinimumSteel, r.As, column.AsMin, r.As >= column.AsMin));
  r.outcomes.push_back(OutcomeOf(Rule::MaximumSteel, r.As, column.AsMax, r.As <= column.AsMax));

  const DetailingChoice choice = DetailingChoiceFor(column, barMm);
  for (const RuleOutcome& o : DetailingOutcomes(section, choice)) r.outcomes.push_back(o);
  r.stirrups = {choice.stirrupMm,
                StirrupSpacing(SmallestDimensionOf(section), barMm, column.materials.steel.fykMPa)};
  r.ties = TiesOf(section, choice.stirrupMm);
  r.warnings = column.warnings;
  return r;
}

}  // namespace

CheckResult CheckWithoutMoments(const PreparedColumn& column, double barMm, double barArea) {
  CheckResult r = Unconcluded(column, barMm, barArea);
  Conclude(r);
  return r;
}

UniaxialCapacities UniaxialOf(const CheckResult& result) {
  UniaxialCapacities uniaxial = result.uniaxial;
  // MRd,yy is computed here only if the check left it empty, which happens in direction x alone or
  // in CheckWithoutMoments.
  if (!uniaxial.yy) uniaxial.yy = MomentCapacityYY(result.column);
  return uniaxial;
}

void Conclude(CheckResult& r) {
  r.failed = FailedOf(r.outcomes);
  r.ok = r.failed.empty();
}

CheckResult CheckPrepared(const PreparedColumn& column, double barMm, double barArea) {
  CheckResult r = Unconcluded(column, barMm, barArea);
  // The moments' rules come right after NRd,max, as the verdict reads them.
  std::vector<RuleOutcome> rest;
  // The outcomes are moved out, and only the force outcome is put back. The moment outcomes are
  // added next, and the rest go after them, giving the order: force, moments, steel, detailing.
  rest.swap(r.outcomes);
  r.outcomes.reserve(rest.size() + 2);
  r.outcomes.push_back(rest.front());
  if (BothDirections(column)) {
    CheckBothDirections(r);
  } else {
    CheckDirectionX(r);
  }
  r.outcomes.insert(r.outcomes.end(), rest.begin() + 1, rest.end());
  Conclude(r);
  return r;
}

std::variant<SizedBar, Refusal> SizeBar(const PreparedColumn& column, const BarSize& bars) {
  SizedBar bar;
  // When both a diameter and an area are given, the diameter wins; when neither is given, the area
  // is taken as 0.
  if (bars.diameterMm) {
    if (auto refusal = GuardNumber(Field::Phi, *bars.diameterMm)) return *refusal;
    const auto& list = kCommercialDiameters;
    // The diameter must match a commercial diameter exactly.
    if (std::find(list.begin(), list.end(), *bars.diameterMm) == list.end()) {
      return Refusal{RefusalReason::NoCommercialBar, Field::Phi, *bars.diameterMm, 0, {}};
    }
    bar.diameterMm = *bars.diameterMm;
    bar.area = BarArea(bar.diameterMm);
  } else {
    const double As1 = bars.area.value_or(0);
    if (auto refusal = GuardNumber(Field::As1, As1)) return *refusal;
    if (As1 < 0) return Refusal{RefusalReason::Negative, Field::As1, As1, 0, {}};
    bar.area = As1;
    bar.diameterMm = DiameterOfArea(As1);
  }
  // With d' from the cover, the bar must still leave the two faces' bars apart.
  const double dl = DlFor(column, bar.diameterMm);
  // The two faces' bar axes must not meet: a smallest side of 20 cm refuses any d' of 10 cm or
  // more.
  if (2 * dl >= SmallestDimensionOf(column.section)) {
    return Refusal{RefusalReason::DepthNotBelowCover,
                   Field::Dl,
                   dl,
                   SmallestDimensionOf(column.section) / 2,
                   {}};
  }
  return bar;
}

std::variant<CheckResult, Refusal> Check(const ColumnInput& input, const BarSize& bars) {
  const std::variant<PreparedColumn, Refusal> prepared = PrepareColumn(input);
  if (const auto* refusal = std::get_if<Refusal>(&prepared)) return *refusal;
  const PreparedColumn& column = std::get<PreparedColumn>(prepared);
  const std::variant<SizedBar, Refusal> bar = SizeBar(column, bars);
  if (const auto* refusal = std::get_if<Refusal>(&bar)) return *refusal;
  const SizedBar& sized = std::get<SizedBar>(bar);
  return CheckPrepared(column, sized.diameterMm, sized.area);
}

std::variant<CheckResult, Refusal> Check(const ColumnInput& input, double As1) {
  // Only the area is given, so SizeBar derives the diameter from it.
  return Check(input, BarSize{As1, std::nullopt});
}

}  // namespace nbr
