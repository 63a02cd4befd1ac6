/*
 * Builds the memorial's table of design forces for one column, one row per quantity with its
 * symbol, its value in the user's number format, and the rule it comes from. The forces as given
 * come from the input, and everything derived (γn, amplified forces, minimum moments, steel
 * limits) comes from the prepared column. The formula texts come from formulas.cpp, so the
 * coefficients printed are the named constants. Which rows appear depends on whether γn exceeds 1,
 * whether My was given, and whether the column is checked in both directions.
 */
#include "memorial/forcestable.h"

#include "memorial/formulas.h"
#include "memorial/quantities.h"
#include "nbr/code/rules.h"
#include "nbr/section/section.h"

namespace memorial {
namespace {

// Every row of this table has Normal style, and its three cells follow the header order: symbol,
// value, rule.
Row Line(std::string symbol, std::string value, std::string note) {
  return {{std::move(symbol), std::move(value), std::move(note)}, RowStyle::Normal};
}

}  // namespace

// Only a γn above 1 changes the name, so the formulas name the force the calculation really used.
// For example, 1.15 gives "γn·Nd" and 1 gives "Nd".
std::string ForceName(double gammaN) { return gammaN > 1 ? "γn·Nd" : "Nd"; }

Table ForcesTable(const nbr::ColumnInput& input, const nbr::PreparedColumn& column,
                  const modRun::NumberFormat& format) {
  const double bmin = nbr::SmallestDimensionOf(column.section);
  // This is the same test as ForceName, so the γn rows and the force named in the formulas below
  // always agree.
  const bool amplified = column.gammaN > 1;
  Table table{{"grandeza", "valor", "regra"}, {Align::Left, Align::Right, Align::Left}, {}};
  auto& rows = table.rows;
  using nbr::FieldId;
  rows.push_back(Line(FieldSymbol(FieldId::Nd), FieldAmount(FieldId::Nd, input.Nd, format),
                      "força normal de cálculo, compressão"));
  rows.push_back(Line(FieldSymbol(FieldId::Mx), FieldAmount(FieldId::Mx, input.Mx, format),
                      "momento de cálculo informado"));
  // My is optional in the input. When it is absent, its row is left out rather than shown as zero.
  if (input.My) {
    rows.push_back(Line(FieldSymbol(FieldId::My), FieldAmount(FieldId::My, *input.My, format),
                        "momento de cálculo informado"));
  }
  rows.push_back(Line("bmin", Amount(bmin, "cm", format), "menor dimensão da seção"));
  // The amplified Nd and Mx are listed only when γn > 1, because only then do they differ from the
  // given ones.
  if (amplified) {
    rows.push_back(Line("γn", Number(column.gammaN, format),
                        GammaNFormula(format) + ", bmin < 19 cm (13.2.3)"));
    rows.push_back(Line("γn·Nd", Amount(column.Nd, "kN", format), "força usada no cálculo"));
    rows.push_back(Line("γn·Mx", Amount(column.Mx, "kN·cm", format), "momento majorado"));
  } else {
    rows.push_back(Line("γn", Number(column.gammaN, format), "bmin ≥ 19 cm (13.2.3)"));
  }
  const std::string force = ForceName(column.gammaN);
  rows.push_back(Line("M1d,min,x", Amount(column.M1dMin, "kN·cm", format),
                      MinimumMomentFormula(force, "hx", format) + ", hx em cm (11.3.3.4.3)"));
  // With both directions, the minimum moment about y is listed. With one direction, the row is the
  // design moment: the larger of |Mx| (amplified when γn > 1) and the minimum moment.
  if (nbr::BothDirections(column)) {
    rows.push_back(Line("M1d,min,y", Amount(column.M1dMinY, "kN·cm", format),
                        MinimumMomentFormula(force, "hy", format) + ", hy em cm (11.3.3.4.3)"));
  } else {
    rows.push_back(Line("Md,cálc", Amount(column.MdDesign, "kN·cm", format),
                        std::string(amplified ? "max(|γn·Mx|; M1d,min)" : "max(|Mx|; M1d,min)")));
  }
  rows.push_back(Line("As,min", Amount(column.AsMin, "cm²", format),
                      MinimumSteelFormula(force, format) + " (17.3.5.3.1)"));
  rows.push_back(Line("As,max", Amount(column.AsMax, "cm²", format),
                      "4 % de Ac fora das emendas (17.3.5.3.2)"));
  return table;
}

}  // namespace memorial
