// Check and Design of the NBR model on arbitrary columns. The first byte chooses how the
// numbers are read and which materials are named; then come b (hy), h (hx), d', Nd, Md
// (Mx), As1, the concrete strength, γc, γs and fyk:
//   bit 0     1: each number is 8 raw bytes (NaN, infinities, absurd sizes);
//             0: each is 2 bytes scaled into a range real columns use
//   bits 1-2  diagram: none, "retangular", "parábola-retângulo", an unknown name
//   bits 3-4  steel: none (fyd 434.8), "CA-25", "CA-50", "CA-60"
//   bit 5     the concrete strength is fcd instead of fck
//   bit 6     γc and γs are given
//   bit 7     fyk is given (twice with a named steel: refused)
// Properties: every answer is finite or a named refusal; the capacity reaches Nd; the
// designed bars are commercial, fit bmin/8 and the steel limits, and pass their check.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "fuzz/bytereader.h"
#include "fuzz/properties.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/rules.h"
#include "nbr/code/texts.h"

namespace {

using fuzzing::Require;

struct Case {
  nbr::ColumnInput column;
  double As1 = 0;
};

Case Decode(const std::uint8_t* data, std::size_t size) {
  fuzzing::ByteReader in(data, size);
  const std::uint8_t mode = in.Byte();
  const bool raw = mode & 1;
  const auto number = [&](double low, double high) {
    return raw ? in.Raw() : in.Scaled(low, high);
  };
  Case c;
  nbr::ColumnInput& col = c.column;
  col.hy = number(10, 160);
  col.hx = number(5, 220);
  col.dl = number(0.5, 15.5);
  col.Nd = number(0, 20000);
  col.Mx = number(-3e5, 3e5);
  c.As1 = number(0, 15);
  const bool byFcd = mode & 32;
  const double strength = byFcd ? number(3, 70) : number(5, 95);
  (byFcd ? col.materials.fcdMPa : col.materials.fckMPa) = strength;
  const double gammaC = number(1, 1.6);
  const double gammaS = number(1, 1.6);
  if (mode & 64) {
    col.materials.gammaC = gammaC;
    col.materials.gammaS = gammaS;
  }
  const double fyk = number(200, 700);
  if (mode & 128) col.materials.fykMPa = fyk;
  static const char* const kDiagrams[] = {"", "retangular", "parábola-retângulo", "elíptico"};
  static const char* const kSteels[] = {"", "CA-25", "CA-50", "CA-60"};
  col.materials.diagram = kDiagrams[(mode >> 1) & 3];
  col.materials.steel = kSteels[(mode >> 3) & 3];
  return c;
}

const nbr::NumberFormatter Plain{[](double value, int) { return std::to_string(value); }};

void RequireFinite(double value, const char* what) { Require(std::isfinite(value), what); }

void RequireRefusal(const nbr::Refusal& refusal) {
  Require(refusal.reason <= nbr::RefusalReason::NoCommercialBar, "a known refusal");
  RequireFinite(refusal.value, "refusal value finite");
  RequireFinite(refusal.limit, "refusal limit finite");
  Require(!nbr::RefusalText(refusal, Plain).empty(), "every refusal has a text");
}

void RequirePlane(const nbr::PlaneResistance& r) {
  for (const double value : {r.p, r.plane.anchorDepth, r.plane.anchorStrain, r.plane.curvature,
                             r.concrete.force, r.concrete.lever, r.NRd, r.MRd, r.Mx, r.My}) {
    RequireFinite(value, "plane quantities finite");
  }
  for (const nbr::RowState& row : r.rows) {
    for (const double value : {row.strain, row.stress, row.force, row.lever}) {
      RequireFinite(value, "bar quantities finite");
    }
  }
  Require(!r.x || std::isfinite(*r.x), "neutral axis finite or none");
  Require(r.MRd >= 0, "the top is the compressed side: MRd not negative");
}

void RequireColumn(const nbr::PreparedColumn& c) {
  for (const double value : {c.gammaN, c.Nd, c.Mx, c.M1dMin, c.MdDesign, c.AsMin, c.AsMax}) {
    RequireFinite(value, "design forces and limits finite");
  }
  Require(c.Nd > 0 && c.MdDesign > 0, "compression and a positive design moment");
  for (const nbr::Warning& w : c.warnings) {
    RequireFinite(w.value, "warning value finite");
    Require(!nbr::WarningText(w, Plain).empty(), "every warning has a text");
  }
}

void RequireCheck(const nbr::CheckResult& r) {
  RequireColumn(r.column);
  RequireFinite(r.range.NRdMin, "NRd,min finite");
  RequireFinite(r.range.NRdMax, "NRd,max finite");
  Require(r.capacity.has_value() == (r.column.Nd <= r.range.NRdMax), "a plane iff Nd in range");
  if (r.capacity) {
    RequirePlane(*r.capacity);
    const double scale = r.range.NRdMax - r.range.NRdMin;
    Require(std::fabs(r.capacity->NRd - r.column.Nd) <= 1e-12 * r.column.Nd + 1e-14 * scale,
            "NRd reaches Nd");
  }
  Require(!r.utilisation || std::isfinite(*r.utilisation), "utilisation finite or none");
  for (const nbr::FailedRule& f : r.failed) {
    RequireFinite(f.value, "failed value finite");
    RequireFinite(f.limit, "failed limit finite");
    Require(!nbr::FailedRuleText(f, Plain).empty(), "every failed rule has a text");
  }
  Require(r.ok == r.failed.empty(), "ok exactly when no rule failed");
  if (r.ok) {
    Require(
        r.utilisation && *r.utilisation <= 1 && r.As >= r.column.AsMin && r.As <= r.column.AsMax,
        "ok means every rule holds");
  }
}

void RequireBars(const nbr::DesignResult& r) {
  const nbr::DesignedBars& bars = *r.bars;
  const auto& diameters = nbr::kCommercialDiameters;
  Require(std::find(diameters.begin(), diameters.end(), bars.diameterMm) != diameters.end(),
          "a commercial diameter");
  Require(bars.diameterMm <= nbr::MaximumBarDiameter(nbr::SmallestDimensionOf(r.column.section)),
          "the bar fits bmin/8");
  Require(bars.count == nbr::BarCount(bars.layout), "the count is the layout's");
  Require(std::fabs(bars.As - bars.count * nbr::BarArea(bars.diameterMm)) <= 1e-12 * bars.As,
          "As is n bars of φ");
  Require(bars.As >= r.column.AsMin && bars.As <= r.column.AsMax, "As within its limits");
  RequireFinite(bars.rho, "ratio finite");
  RequireCheck(bars.check);
  Require(bars.check.ok, "the designed bars pass their check");
}

void RequireDesign(const nbr::DesignResult& r) {
  RequireColumn(r.column);
  if (r.shortfall) {
    Require(!nbr::ShortfallText(*r.shortfall, Plain).empty(), "every shortfall has a text");
  }
  if (r.bars) RequireBars(r);
  Require(r.ok == (r.bars.has_value() && !r.shortfall), "ok means usable bars");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = Decode(data, size);

  const auto checked = nbr::Check(c.column, c.As1);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&checked)) {
    RequireRefusal(*refusal);
  } else {
    RequireCheck(std::get<nbr::CheckResult>(checked));
  }

  const auto designed = nbr::Design(c.column);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&designed)) {
    RequireRefusal(*refusal);
    Require(std::holds_alternative<nbr::Refusal>(checked), "design refuses only what check does");
  } else {
    RequireDesign(std::get<nbr::DesignResult>(designed));
  }
  return 0;
}
