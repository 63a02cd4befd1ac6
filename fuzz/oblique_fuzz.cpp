// Oblique bending of random sections, and the design over layouts. The first byte chooses:
//   bit 0     the parabola-rectangle instead of the rectangular block
//   bits 1-2  the steel: CA-25, CA-50, CA-60, CA-50
//   bit 3     the rectangular block's 0,9 even on the axes
//   bits 4-5  both set: design the column (and check its answer on its own)
//   bit 6     the design and check get My (both directions)
//   bit 7     the design takes its cover from an environmental class instead of d'
// then hx, hy, d', the layout nx×ny, the bar φ, fck, Nd (a fraction of the section's range)
// and Mx, My, two bytes each.
// Properties: no crash and no NaN; the utilisation is homogeneous of degree 1 in the
// moments and blind to their signs; the resisting moment points the demand's way; the
// section seen from −β mirrors the one from β (every layout is doubly symmetric); the
// design's answer passes a check of its own.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/bytereader.h"
#include "fuzz/properties.h"
#include "nbr/analysis/oblique.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/rules.h"
#include "nbr/code/texts.h"

namespace {

using fuzzing::Require;

struct Case {
  std::uint8_t mode = 0;
  nbr::Section section;
  double barMm = 10;
  nbr::MaterialChoices materials;
  double ndFraction = 0;
  nbr::Moments demand;
  int environmentalClass = 1;
};

Case Decode(const std::uint8_t* data, std::size_t size) {
  fuzzing::ByteReader in(data, size);
  Case c;
  c.mode = in.Byte();
  double hx = in.Scaled(14, 120);
  double hy = in.Scaled(14, 120);
  // Walls are refused before any analysis: keep the sides within 5 to 1.
  hx = std::min(hx, 5 * hy);
  hy = std::min(hy, 5 * hx);
  const double half = std::min(hx, hy) / 2;
  const double dl = in.Scaled(0.5, 0.95 * half);
  const nbr::Layout layout{2 + in.Byte() % 7, 2 + in.Byte() % 7};
  c.barMm = nbr::kCommercialDiameters[in.Byte() % nbr::kCommercialDiameters.size()];
  c.section = {hx, hy, dl, layout, nbr::BarArea(c.barMm)};
  c.materials = fuzzing::ChosenMaterials(in.Scaled(20, 90), c.mode >> 1, c.mode & 1);
  c.ndFraction = in.Scaled(0, 1);
  const std::uint8_t zeros = in.Byte();
  c.demand.x = (zeros & 1) ? 0 : in.Scaled(-3e5, 3e5);
  c.demand.y = (zeros & 2) ? 0 : in.Scaled(-3e5, 3e5);
  c.environmentalClass = 1 + (zeros >> 2) % 4;
  return c;
}

const nbr::NumberFormatter Plain{[](double value, int) { return std::to_string(value); }};

void RequireFinite(double value, const char* what) { Require(std::isfinite(value), what); }

void RequirePlane(const nbr::PlaneResistance& r) {
  for (const double value : {r.p, r.NRd, r.MRd, r.Mx, r.My, r.concrete.force, r.concrete.lever,
                             r.concreteAcross, r.u.c, r.u.s}) {
    RequireFinite(value, "plane quantities finite");
  }
  for (const nbr::RowState& row : r.rows) {
    RequireFinite(row.force, "bar forces finite");
  }
}

// |M| / |MR| toward the demand and its behaviour under scaling and signs.
void CheckDemand(const nbr::Section& s, const nbr::Materials& m, double Nd, nbr::Moments demand,
                 bool inclinedBlock, double sectionScale) {
  const std::optional<double> u = nbr::RadialUtilisation(s, m, Nd, demand, inclinedBlock);
  Require(!u || (std::isfinite(*u) && *u >= 0), "utilisation finite and not negative");
  if (!u) return;
  // Doubling and halving are exact in binary: the direction, and so the plane, is the same.
  for (const double factor : {2.0, 0.5}) {
    const std::optional<double> scaled =
        nbr::RadialUtilisation(s, m, Nd, {factor * demand.x, factor * demand.y}, inclinedBlock);
    Require(scaled.has_value(), "a scaled demand has a utilisation too");
    Require(std::fabs(*scaled - factor * *u) <= 1e-13 * factor * *u,
            "utilisation homogeneous of degree 1");
  }
  for (const double sx : {1.0, -1.0}) {
    for (const double sy : {1.0, -1.0}) {
      const nbr::Moments signed_{sx * demand.x, sy * demand.y};
      Require(nbr::RadialUtilisation(s, m, Nd, signed_, inclinedBlock) == u,
              "the signs of the moments do not change the utilisation");
      const auto toward = nbr::CapacityToward(s, m, Nd, signed_, inclinedBlock);
      const auto* plane = std::get_if<nbr::PlaneResistance>(&toward);
      Require(plane != nullptr, "a utilisation comes from a plane");
      RequirePlane(*plane);
      // At the ends of the range (all bars yielding, or uniform εc2) the resisting moment
      // is nil and its rounding points anywhere.
      const double scale = std::hypot(plane->Mx, plane->My);
      if (scale <= 1e-9 * sectionScale) continue;
      Require(plane->Mx * signed_.x >= -1e-9 * scale * std::fabs(signed_.x) &&
                  plane->My * signed_.y >= -1e-9 * scale * std::fabs(signed_.y),
              "the resisting moment points the demand's way");
    }
  }
}

// A doubly symmetric section seen from −β is the mirror of the one seen from β.
void CheckMirror(const nbr::Section& s, const nbr::Materials& m, double Nd, double beta,
                 double sectionScale) {
  const nbr::SectionView up = nbr::ViewOf(s, nbr::DirectionAt(beta));
  const nbr::SectionView down = nbr::ViewOf(s, nbr::DirectionAt(-beta));
  const nbr::ForceRange upRange = nbr::RangeOf(up, m);
  const nbr::ForceRange downRange = nbr::RangeOf(down, m);
  const double forces = upRange.NRdMax - upRange.NRdMin;
  Require(std::fabs(upRange.NRdMin - downRange.NRdMin) <= 1e-12 * forces &&
              std::fabs(upRange.NRdMax - downRange.NRdMax) <= 1e-12 * forces,
          "β and −β resist the same forces");
  const auto a = nbr::CapacityAt(up, m, Nd);
  const auto b = nbr::CapacityAt(down, m, Nd);
  const auto* pa = std::get_if<nbr::PlaneResistance>(&a);
  const auto* pb = std::get_if<nbr::PlaneResistance>(&b);
  // At the very ends of the range one of them may fall outside by rounding.
  if (!pa || !pb) return;
  RequirePlane(*pa);
  RequirePlane(*pb);
  Require(std::fabs(pa->Mx - pb->Mx) <= 1e-9 * sectionScale, "mirrored Mx");
  Require(std::fabs(pa->My + pb->My) <= 1e-9 * sectionScale, "mirrored My");
}

void CheckContour(const nbr::Section& s, const nbr::Materials& m, double Nd) {
  for (const nbr::Moments& point : nbr::InteractionContour(s, m, Nd, 12)) {
    RequireFinite(point.x, "contour finite");
    RequireFinite(point.y, "contour finite");
  }
  const nbr::UniaxialCapacities uniaxial = nbr::UniaxialCapacitiesAt(s, m, Nd);
  const std::optional<double> approximate = nbr::ApproximateUtilisation({1000, 500}, uniaxial);
  Require(!approximate || std::isfinite(*approximate), "approximate utilisation finite");
}

nbr::ColumnInput ColumnOf(const Case& c) {
  nbr::ColumnInput in;
  in.hx = c.section.hx;
  in.hy = c.section.hy;
  if (c.mode & 64) {
    // Both directions cost a millisecond a candidate, and a demand no candidate holds
    // walks them all: sides up to 40 cm keep that to a few hundred.
    in.hx = std::min(in.hx, 40.0);
    in.hy = std::min(in.hy, 40.0);
  }
  if (c.mode & 128) {
    in.environmentalClass = c.environmentalClass;
  } else {
    in.dl = c.section.dl;
  }
  // A design force from the fraction: up to what the concrete alone gives with 2 % of steel.
  const double fcd = *c.materials.fckMPa / 14;
  in.Nd = 1 + c.ndFraction * (0.85 * fcd + 0.02 * 42) * in.hx * in.hy;
  // Moments up to what a well reinforced section holds (0,15·0,85·fcd·Ac·h), so that most
  // designs end on a passing candidate instead of walking all of them.
  const double concrete = 0.85 * fcd * in.hx * in.hy;
  in.Mx = c.demand.x / 3e5 * 0.15 * concrete * in.hx;
  if (c.mode & 64) in.My = c.demand.y / 3e5 * 0.15 * concrete * in.hy;
  in.materials = c.materials;
  in.layout = c.section.layout;
  return in;
}

void RequireCheck(const nbr::CheckResult& r) {
  const nbr::UniaxialCapacities uniaxial = nbr::UniaxialOf(r);
  for (const std::optional<double>& u : {r.utilisation, r.demandUtilisation, r.exactUtilisation,
                                         r.approximateUtilisation, uniaxial.xx, uniaxial.yy}) {
    Require(!u || std::isfinite(*u), "utilisations and capacities finite or none");
  }
  if (r.capacity) RequirePlane(*r.capacity);
  for (const nbr::RuleOutcome& o : r.outcomes) {
    Require(!std::isnan(o.value) && !std::isnan(o.limit), "no NaN in the rules");
    if (!o.holds) Require(!nbr::FailedRuleText(o, Plain).empty(), "every failed rule has a text");
  }
  Require(r.ok == r.failed.empty(), "ok exactly when no rule failed");
  Require(!r.ok || (r.utilisation && *r.utilisation <= 1), "ok means the utilisation holds");
}

void CheckDesign(const Case& c) {
  const nbr::ColumnInput in = ColumnOf(c);
  const auto checked = nbr::Check(in, nbr::BarSize{std::nullopt, c.barMm});
  if (const auto* r = std::get_if<nbr::CheckResult>(&checked)) RequireCheck(*r);
  const auto designed = nbr::Design(in);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&designed)) {
    Require(!nbr::RefusalText(*refusal, Plain).empty(), "every refusal has a text");
    return;
  }
  const nbr::DesignResult& result = std::get<nbr::DesignResult>(designed);
  if (result.shortfall) {
    Require(!nbr::ShortfallText(*result.shortfall, Plain).empty(), "every shortfall has a text");
  }
  Require(result.ok == result.bars.has_value(), "bars exactly when the design holds");
  if (!result.bars) return;
  const nbr::DesignedBars& bars = *result.bars;
  RequireCheck(bars.check);
  Require(bars.check.ok, "the design's own check passes");
  // The same bars checked from the user's side: the layout and φ typed in.
  nbr::ColumnInput again = in;
  again.layout = bars.layout;
  const auto rechecked = nbr::Check(again, nbr::BarSize{std::nullopt, bars.diameterMm});
  const auto* r = std::get_if<nbr::CheckResult>(&rechecked);
  Require(r != nullptr, "the designed bars are not refused");
  RequireCheck(*r);
  Require(r->ok, "the designed bars pass the check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = Decode(data, size);
  const nbr::Materials m = fuzzing::BuiltMaterials(c.materials);
  const nbr::Section& s = c.section;
  const bool inclinedBlock = c.mode & 8;

  const nbr::ForceRange range =
      nbr::RangeOf(nbr::ViewOf(s, nbr::DirectionAt(std::numbers::pi / 8)), m, true);
  RequireFinite(range.NRdMin, "NRd,min finite");
  RequireFinite(range.NRdMax, "NRd,max finite");
  Require(range.NRdMin <= range.NRdMax, "the range is a range");
  const double Nd = range.NRdMin + c.ndFraction * (range.NRdMax - range.NRdMin);

  // Forces times lengths: the size of any moment the section can resist.
  const double sectionScale = (range.NRdMax - range.NRdMin) * (s.hx + s.hy);
  CheckDemand(s, m, Nd, c.demand, inclinedBlock, sectionScale);
  const double beta = std::atan2(std::fabs(c.demand.y) + 1, std::fabs(c.demand.x) + 1);
  CheckMirror(s, m, Nd, beta, sectionScale);
  CheckContour(s, m, Nd);
  if ((c.mode & 48) == 48) CheckDesign(c);
  return 0;
}
