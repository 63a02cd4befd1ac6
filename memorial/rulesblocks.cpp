#include "memorial/rulesblocks.h"

#include <algorithm>
#include <string>

#include "memorial/forcestable.h"
#include "memorial/quantities.h"
#include "nbr/code/rules.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace memorial {
namespace {

Table RulesTable() {
  return {{"regra", "valor", "limite", "situação"},
          {Align::Left, Align::Right, Align::Right, Align::Left},
          {}};
}

Row RuleRow(std::string rule, std::string value, std::string limit, bool holds) {
  return {
      {std::move(rule), std::move(value), std::move(limit), holds ? "atendida" : "não atendida"},
      holds ? RowStyle::Normal : RowStyle::Failure};
}

bool Failed(const nbr::CheckResult& check, nbr::Rule rule) {
  return std::any_of(check.failed.begin(), check.failed.end(),
                     [&](const nbr::FailedRule& f) { return f.rule == rule; });
}

bool Warned(const nbr::CheckResult& check, nbr::WarningKind kind) {
  return std::any_of(check.warnings.begin(), check.warnings.end(),
                     [&](const nbr::Warning& w) { return w.kind == kind; });
}

}  // namespace

Table VerdictRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = check.column;
  const bool noPlane = Failed(check, nbr::Rule::ForceCapacity);
  Table table = RulesTable();
  table.rows.push_back(
      RuleRow("Md,cálc ≤ MRd (17.2.2)", Amount(column.MdDesign, "kN·cm", format),
              check.capacity ? Amount(check.capacity->MRd, "kN·cm", format) : "sem MRd",
              !noPlane && !Failed(check, nbr::Rule::MomentCapacity)));
  table.rows.push_back(RuleRow(ForceName(column.gammaN) + " ≤ NRd,max (17.2.2)",
                               Amount(column.Nd, "kN", format),
                               Amount(check.range.NRdMax, "kN", format), !noPlane));
  table.rows.push_back(RuleRow("As ≥ As,min (17.3.5.3.1)", Amount(check.As, "cm²", format),
                               Amount(column.AsMin, "cm²", format),
                               !Failed(check, nbr::Rule::MinimumSteel)));
  table.rows.push_back(RuleRow("As ≤ As,max (17.3.5.3.2)", Amount(check.As, "cm²", format),
                               Amount(column.AsMax, "cm²", format),
                               !Failed(check, nbr::Rule::MaximumSteel)));
  return table;
}

Table DetailingRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::Section& section = check.column.section;
  const double bmin = nbr::SmallestDimensionOf(section);
  const double spacingLimit = nbr::BarSpacingLimit(bmin);
  Table table = RulesTable();
  if (section.As1 > 0) {
    const double diameter = nbr::DiameterOfArea(section.As1);
    table.rows.push_back(RuleRow("φ ≥ 10 mm (18.4.2.1)", Amount(diameter, "mm", format),
                                 Amount(nbr::kMinimumBarDiameter, "mm", format),
                                 !Warned(check, nbr::WarningKind::BarBelowMinimumDiameter)));
    table.rows.push_back(RuleRow("φ ≤ bmin/8 (18.4.2.1)", Amount(diameter, "mm", format),
                                 Amount(nbr::MaximumBarDiameter(bmin), "mm", format),
                                 !Warned(check, nbr::WarningKind::BarAboveMaximumDiameter)));
  }
  table.rows.push_back(RuleRow(
      "b − 2·d' ≤ min(2·bmin; 40 cm) (18.4.2.2)", Amount(section.b - 2 * section.dl, "cm", format),
      Amount(spacingLimit, "cm", format), !Warned(check, nbr::WarningKind::BarSpacingOnWidth)));
  table.rows.push_back(RuleRow(
      "d − d' ≤ min(2·bmin; 40 cm) (18.4.2.2)", Amount(section.d - section.dl, "cm", format),
      Amount(spacingLimit, "cm", format), !Warned(check, nbr::WarningKind::BarSpacingOnDepth)));
  return table;
}

std::vector<Block> WarningBlocks(const std::vector<nbr::Warning>& warnings,
                                 const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  std::vector<Block> blocks;
  for (const nbr::Warning& warning : warnings) {
    blocks.push_back(Paragraph{nbr::WarningText(warning, number) + ".", TextStyle::Body, true});
  }
  if (blocks.empty()) blocks.push_back(Paragraph{"Nenhum aviso.", TextStyle::Body, false});
  return blocks;
}

}  // namespace memorial
