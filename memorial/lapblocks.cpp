/*
 * Writes the anchorage and lap lengths of straight vertical bars as three-column tables: the
 * symbol, the formula with the actual numbers substituted, and the value with its unit. A small
 * Rows helper holds the table together with the number format. AddAnchorage appends the shared
 * rows from fct,m to ℓb,nec, and LapTable then adds the lap rows. Every number shown comes from
 * the nbr result structs, so the text only restates values already calculated.
 */
#include "memorial/lapblocks.h"

#include <string>
#include <utility>

#include "memorial/quantities.h"

namespace memorial {
namespace {

// Keeps a reference to the format, so a Rows must not outlive the format passed in. After done(),
// the table it held has been moved from.
class Rows {
 public:
  explicit Rows(const modRun::NumberFormat& format)
      : format_(format),
        table_{{"grandeza", "fórmula", "valor"}, {Align::Left, Align::Left, Align::Right}, {}} {}

  std::string n(double value) const { return Number(value, format_); }

  void add(std::string symbol, std::string formula, double value, const char* unit,
           RowStyle style = RowStyle::Normal) {
    table_.rows.push_back(
        {{std::move(symbol), std::move(formula), Amount(value, unit, format_)}, style});
  }

  Table done() { return std::move(table_); }

 private:
  const modRun::NumberFormat& format_;
  Table table_;
};

// Thresholds on η1: 2 or more reads as ribbed, above 1 as notched, and 1 or less as plain. For
// example, η1 = 2.25 gives "barra nervurada".
std::string SurfaceName(double eta1) {
  if (eta1 >= 2) return "barra nervurada";
  if (eta1 > 1) return "barra entalhada";
  return "barra lisa";
}

void AddAnchorage(Rows& rows, const nbr::NecessaryAnchorage& a) {
  const nbr::BondStrength& bond = a.basic.bond;
  const nbr::BasicAnchorage& basic = a.basic;
  const std::string fck = rows.n(bond.fckMPa);
  // The class decides the formula of fct,m (8.2.5): the same bound as the calculation's.
  const bool upToC50 = bond.fckMPa <= 50;
  rows.add("fct,m",
           upToC50 ? rows.n(0.3) + "·fck^(2/3) = " + rows.n(0.3) + "·" + fck + "^(2/3) (8.2.5)"
                   : rows.n(2.12) + "·ln(1 + " + rows.n(0.11) + "·fck) = " + rows.n(2.12) +
                         "·ln(1 + " + rows.n(0.11) + "·" + fck + ") (8.2.5)",
           bond.fctm, "MPa");
  rows.add("fctd",
           rows.n(0.7) + "·fct,m/γc = " + rows.n(0.7) + "·" + rows.n(bond.fctm) + "/" +
               rows.n(bond.gammaC),
           bond.fctd, "MPa");
  rows.add("fbd",
           "η1·η2·η3·fctd = " + rows.n(bond.eta1) + "·" + rows.n(bond.eta2) + "·" +
               rows.n(bond.eta3) + "·" + rows.n(bond.fctd) + " (9.3.2.1: η1 de " +
               SurfaceName(bond.eta1) + ", η2 = 1 de barra vertical em boa aderência, η3 " +
               (basic.barMm < 32 ? "= 1 abaixo de φ 32" : "= (132 − φ)/100") + ")",
           bond.fbd, "MPa");
  rows.add("fyd", "fyk/γs", basic.fyd, "MPa");
  // The bar diameter is stored in mm while ℓb is in cm, so φ is divided by 10 before printing. For
  // example, 16 mm prints as 1.6 in the user's notation.
  const std::string phi = rows.n(basic.barMm / 10);
  rows.add("ℓb",
           "(φ/4)·(fyd/fbd) = (" + phi + "/4)·(" + rows.n(basic.fyd) + "/" + rows.n(bond.fbd) +
               ") = " + rows.n(basic.byBond) + " ≥ 25φ = " + rows.n(basic.minimum) + " (9.4.2.4)",
           basic.lb, "cm");
  rows.add("ℓb,nec",
           "α·ℓb·As,calc/As,ef = " + rows.n(a.alpha) + "·" + rows.n(basic.lb) + "·" +
               rows.n(a.areaRatio) + " = " + rows.n(a.computed) + " ≥ max(" + rows.n(0.3) +
               "·ℓb = " + rows.n(a.fromLb) + "; 10φ = " + rows.n(a.fromBar) + "; " +
               rows.n(a.absolute) + ") (9.4.2.5)",
           a.lbNec, "cm");
}

}  // namespace

Table AnchorageTable(const nbr::NecessaryAnchorage& anchorage, const modRun::NumberFormat& format) {
  Rows rows(format);
  AddAnchorage(rows, anchorage);
  return rows.done();
}

Table LapTable(const nbr::Lap& lap, const modRun::NumberFormat& format) {
  Rows rows(format);
  AddAnchorage(rows, lap.anchorage);
  const std::string lbNec = rows.n(lap.anchorage.lbNec);
  const std::string minimum = "; 15φ = " + rows.n(lap.fromBar) + "; " + rows.n(lap.absolute) + ")";
  // Tension and compression laps differ in the multiplier and in the lower bound taken from ℓb.
  // Both share the 15φ and absolute minima held in `minimum`.
  if (lap.kind == nbr::LapKind::Tension) {
    rows.add("ℓ0t",
             "α0t·ℓb,nec = " + rows.n(lap.alpha0t) + "·" + lbNec + " = " + rows.n(lap.computed) +
                 " ≥ max(" + rows.n(0.3) + "·α0t·ℓb = " + rows.n(lap.fromLb) + minimum +
                 " (9.5.2.2; α0t = 2 com todas as barras emendadas na mesma seção, Tabela 9.4)",
             lap.exact, "cm");
  } else {
    rows.add("ℓ0c",
             "ℓb,nec = " + lbNec + " ≥ max(" + rows.n(0.6) + "·ℓb = " + rows.n(lap.fromLb) +
                 minimum + " (9.5.2.3)",
             lap.exact, "cm");
  }
  // This rounded length is the one adopted, hence the strong row.
  rows.add("ℓ0", "arredondado para cima a " + rows.n(nbr::kLapStep) + " cm", lap.length, "cm",
           RowStyle::Strong);
  return rows.done();
}

}  // namespace memorial
