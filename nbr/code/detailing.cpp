/*
 * Implements the detailing rules for bars, stirrups and covers: lookups by environmental class,
 * the choice and spacing of stirrups, d' from the cover, the count of ties, and DetailingOutcomes.
 * DetailingOutcomes turns a section and a DetailingChoice into one RuleOutcome per rule, in a
 * fixed order. Lengths are in cm and diameters in mm, so a diameter is divided by 10, or by 20 for
 * half of it, before it meets a length.
 */
#include "nbr/code/detailing.h"

#include <algorithm>
#include <cmath>

#include "nbr/code/rules.h"

namespace nbr {
namespace {

// Comparisons of quantities derived from the same inputs (d' from the cover) must not
// fail on the last bit.
bool AtLeast(double value, double limit) { return value >= limit - 1e-9 * std::fabs(limit); }
// The tolerance scales with the limit, so a zero limit is compared exactly.
bool AtMost(double value, double limit) { return value <= limit + 1e-9 * std::fabs(limit); }

}  // namespace

double NominalCover(int environmentalClass) {
  constexpr std::array<double, kEnvironmentalClasses> kCovers{2.5, 3.0, 4.0, 5.0};
  return kCovers[std::clamp(environmentalClass, 1, kEnvironmentalClasses) - 1];
}

double MinimumConcreteClass(int environmentalClass) {
  constexpr std::array<double, kEnvironmentalClasses> kClasses{20, 25, 30, 40};
  return kClasses[std::clamp(environmentalClass, 1, kEnvironmentalClasses) - 1];
}

double StirrupFor(double barMm, double askedMm) {
  // For φ 25 mm the least is 6.25, so the list gives 8 mm; an asked 16 mm is above the list and is
  // returned as it is.
  const double least = std::max({kDefaultStirrup, barMm / 4, askedMm});
  for (const double d : kStirrupDiameters) {
    if (d >= least) return d;
  }
  return least;
}

double CoverToAxis(double cover, double stirrupMm, double barMm) {
  // c = 3 cm, φt = 5 mm and φ = 16 mm give 3 + 0.5 + 0.8 = 4.3 cm.
  return cover + stirrupMm / 10 + barMm / 20;
}

double StirrupSpacing(double smallestDimension, double barMm, double fykMPa) {
  const double perBar = (fykMPa <= 250 ? 24 : 12) * barMm / 10;
  // With bmin 25 cm and φ 16 mm at fyk above 250 MPa: 12·1.6 = 19.2 cm, floored to 19.
  return std::floor(std::min({20.0, smallestDimension, perBar}));
}

double AxisSpacing(const Section& s, bool alongX) {
  const double length = alongX ? s.hx : s.hy;
  const int bars = alongX ? s.layout.nx : s.layout.ny;
  // Expects at least two bars on the face.
  return (length - 2 * s.dl) / (bars - 1);
}

Ties TiesOf(const Section& s, double stirrupMm) {
  const double reach = 20 * stirrupMm / 10;
  const auto unprotected = [&](bool alongX) {
    const int bars = alongX ? s.layout.nx : s.layout.ny;
    const int inner = bars - 2;
    if (inner <= 0) return 0;
    const double spacing = AxisSpacing(s, alongX);
    // Inner bars within reach of one corner; only when at most two of them.
    int within = 0;
    while (within < inner && (within + 1) * spacing <= reach * (1 + 1e-12)) ++within;
    const int fromCorner = within <= 2 ? within : 0;
    // Each face has two corners, so up to 2·fromCorner inner bars are protected, never more than
    // there are.
    const int protectedBars = std::min(inner, 2 * fromCorner);
    return inner - protectedBars;
  };
  return {2 * unprotected(true), 2 * unprotected(false)};
}

std::vector<RuleOutcome> DetailingOutcomes(const Section& s, const DetailingChoice& c) {
  std::vector<RuleOutcome> out;
  out.reserve(13);
  const double bmin = SmallestDimensionOf(s);
  const double phi = c.barMm / 10;  // cm
  out.push_back(OutcomeOf(Rule::MinimumDiameter, c.barMm, kMinimumBarDiameter,
                          AtLeast(c.barMm, kMinimumBarDiameter)));
  const double largest = MaximumBarDiameter(bmin);
  out.push_back(OutcomeOf(Rule::MaximumDiameter, c.barMm, largest, AtMost(c.barMm, largest)));
  const double clearLimit = std::max({2.0, phi, 1.2 * c.aggregateMm / 10});
  const double axisLimit = BarSpacingLimit(bmin);
  for (const bool alongX : {true, false}) {
    const double axis = AxisSpacing(s, alongX);
    const double clear = axis - phi;
    out.push_back(OutcomeOf(alongX ? Rule::ClearSpacingX : Rule::ClearSpacingY, clear, clearLimit,
                            AtLeast(clear, clearLimit)));
    out.push_back(OutcomeOf(alongX ? Rule::AxisSpacingX : Rule::AxisSpacingY, axis, axisLimit,
                            AtMost(axis, axisLimit)));
  }
  // Without a cover only half a bar is required and d' must exceed it strictly; with a cover the
  // tolerant comparison absorbs rounding from CoverToAxis.
  const double inside = phi / 2 + (c.cover ? c.stirrupMm / 10 + *c.cover : 0);
  out.push_back(OutcomeOf(Rule::BarInsideConcrete, s.dl, inside,
                          c.cover ? AtLeast(s.dl, inside) : s.dl > inside));
  if (c.cover) {
    const double ownCover = *c.cover + c.stirrupMm / 10;
    out.push_back(OutcomeOf(Rule::BarCover, ownCover, phi, AtLeast(ownCover, phi)));
    out.push_back(OutcomeOf(Rule::StirrupCover, *c.cover, c.stirrupMm / 10,
                            AtLeast(*c.cover, c.stirrupMm / 10)));
    const double aggregateLimit = 1.2 * *c.cover;
    out.push_back(OutcomeOf(Rule::AggregateSize, c.aggregateMm / 10, aggregateLimit,
                            AtMost(c.aggregateMm / 10, aggregateLimit)));
  }
  if (c.environmentalClass) {
    const double least = MinimumConcreteClass(*c.environmentalClass);
    out.push_back(OutcomeOf(Rule::ConcreteClassForCaa, c.fckMPa, least, AtLeast(c.fckMPa, least)));
  }
  return out;
}

}  // namespace nbr
