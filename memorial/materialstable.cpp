/*
 * Builds the memorial's materials table, one three-cell row per quantity: a symbol, the value in
 * the document's number format, and where the value came from. Concrete and its class parameters
 * come first, then the steel. The choices set the labels: a given fcd or fyd makes the
 * characteristic value the derived one, and a γ left unchosen is noted as the default.
 */
#include "memorial/materialstable.h"

#include <cmath>

#include "memorial/quantities.h"

namespace memorial {
namespace {

// Every row in this table is a plain three-cell row: symbol, formatted value and its origin.
Row Line(std::string symbol, std::string value, std::string note) {
  return {{std::move(symbol), std::move(value), std::move(note)}, RowStyle::Normal};
}

// "C25" for a whole fck; a class between the named ones has no name.
std::string ClassName(double fckMPa) {
  // A class name is given only when fck is whole within a relative 1e-9. 25.0 MPa gives "C25".
  // 27.5 rounds to 28 and misses by 0.5, so the name is empty and the class row is left out.
  const double whole = std::round(fckMPa);
  if (std::fabs(fckMPa - whole) > 1e-9 * whole) return {};
  return "C" + std::to_string(static_cast<long long>(whole));
}

std::string GradeName(double fykMPa) {
  // fyk divided by 10 and rounded, so 500 MPa gives "CA-50".
  return "CA-" + std::to_string(static_cast<long long>(std::round(fykMPa / 10)));
}

}  // namespace

std::string DiagramName(nbr::StressBlock block) {
  return block == nbr::StressBlock::Rectangular ? "retangular" : "parábola-retângulo";
}

Table MaterialsTable(const nbr::Materials& materials, const nbr::MaterialChoices& choices,
                     const modRun::NumberFormat& format) {
  const nbr::Concrete& c = materials.concrete;
  const nbr::ClassParameters& k = c.params;
  const nbr::Steel& s = materials.steel;
  const bool fcdGiven = choices.fcdMPa.has_value();
  Table table{{"grandeza", "valor", "origem"}, {Align::Left, Align::Right, Align::Left}, {}};
  auto& rows = table.rows;

  const std::string className = ClassName(c.fckMPa);
  if (!className.empty()) rows.push_back(Line("concreto", className, "classe de resistência"));
  // With fcd given, fck is the derived value, so its symbol and note say it came from fcd·γc. The
  // fcd row below then reads "informado".
  rows.push_back(Line(fcdGiven ? "fck = fcd·γc" : "fck", Amount(c.fckMPa, "MPa", format),
                      fcdGiven ? "da fcd informada" : "informado"));
  rows.push_back(
      Line("γc", Number(c.gammaC, format), choices.gammaC ? "informado" : "padrão (12.4.1)"));
  // The stored fcd times 10 is written as MPa. The fyd row uses the same factor, and Es in that
  // unit divided by 100 is written as GPa.
  rows.push_back(Line(fcdGiven ? "fcd" : "fcd = fck/γc", Amount(10 * c.fcd, "MPa", format),
                      fcdGiven ? "informado" : "calculado"));
  rows.push_back(Line("εc2", PerMille(k.ec2, format), "início do patamar (8.2.10.1)"));
  rows.push_back(Line("εcu", PerMille(k.ecu, format), "deformação última (8.2.10.1)"));
  rows.push_back(Line("n", Number(k.n, format), "expoente da parábola (8.2.10.1)"));
  rows.push_back(Line("λ", Number(k.lambda, format), "altura do bloco λ·x (17.2.2)"));
  rows.push_back(Line("αc", Number(k.alphaC, format), "tensão do bloco αc·fcd (17.2.2)"));
  rows.push_back(Line("diagrama", DiagramName(materials.block),
                      choices.diagram.empty() ? "padrão" : "escolhido"));

  const bool fydGiven = choices.fydMPa.has_value();
  // The grade row appears only when a steel category was chosen. fyk's note then reads "da
  // categoria" unless a given fyd takes precedence.
  if (!choices.steel.empty()) rows.push_back(Line("aço", GradeName(s.fykMPa), "categoria"));
  rows.push_back(Line(fydGiven ? "fyk = fyd·γs" : "fyk", Amount(s.fykMPa, "MPa", format),
                      fydGiven                ? "da fyd informada"
                      : choices.steel.empty() ? "informado"
                                              : "da categoria"));
  rows.push_back(
      Line("γs", Number(s.gammaS, format), choices.gammaS ? "informado" : "padrão (12.4.1)"));
  rows.push_back(Line(fydGiven ? "fyd" : "fyd = fyk/γs", Amount(10 * s.fyd, "MPa", format),
                      fydGiven ? "informado" : "calculado"));
  rows.push_back(Line("Es", Amount(s.Es / 100, "GPa", format), "módulo de elasticidade (8.3.5)"));
  rows.push_back(Line("εyd = fyd/Es", PerMille(s.eyd, format), "início do escoamento"));
  return table;
}

}  // namespace memorial
