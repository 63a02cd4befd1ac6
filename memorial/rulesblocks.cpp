#include "memorial/rulesblocks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "memorial/forcestable.h"
#include "memorial/quantities.h"
#include "nbr/rules.h"
#include "nbr/texts.h"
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

// A value and its limit with their unit, with the digits that tell them apart: a row
// never reads "13612 | 13612 | não atendida".
std::pair<std::string, std::string> Apart(double value, double limit, std::string_view unit,
                                          const modRun::NumberFormat& format) {
  auto [valueText, limitText] = nbr::Apart(value, limit, modPrint::ReadableNumbers(format));
  const std::string suffix = unit.empty() ? std::string() : " " + std::string(unit);
  return {valueText + suffix, limitText + suffix};
}

Row RuleRow(std::string rule, double value, double limit, std::string_view unit, bool holds,
            const modRun::NumberFormat& format) {
  auto [valueText, limitText] = Apart(value, limit, unit, format);
  return RuleRow(std::move(rule), std::move(valueText), std::move(limitText), holds);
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
  const bool momentHolds = !noPlane && !Failed(check, nbr::Rule::MomentCapacity);
  if (check.capacity) {
    table.rows.push_back(RuleRow("Md,cálc ≤ MRd (17.2.2)", column.MdDesign, check.capacity->MRd,
                                 "kN·cm", momentHolds, format));
  } else {
    table.rows.push_back(RuleRow("Md,cálc ≤ MRd (17.2.2)", Amount(column.MdDesign, "kN·cm", format),
                                 "sem MRd", momentHolds));
  }
  table.rows.push_back(RuleRow(ForceName(column.gammaN) + " ≤ NRd,max (17.2.2)", column.Nd,
                               check.range.NRdMax, "kN", !noPlane, format));
  table.rows.push_back(RuleRow("As ≥ As,min (17.3.5.3.1)", check.As, column.AsMin, "cm²",
                               !Failed(check, nbr::Rule::MinimumSteel), format));
  table.rows.push_back(RuleRow("As ≤ As,max (17.3.5.3.2)", check.As, column.AsMax, "cm²",
                               !Failed(check, nbr::Rule::MaximumSteel), format));
  return table;
}

Table DetailingRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::Section& section = check.column.section;
  const double bmin = nbr::SmallestDimensionOf(section);
  const double spacingLimit = nbr::BarSpacingLimit(bmin);
  Table table = RulesTable();
  if (section.As1 > 0) {
    const double diameter = nbr::DiameterOfArea(section.As1);
    table.rows.push_back(RuleRow("φ ≥ 10 mm (18.4.2.1)", diameter, nbr::kMinimumBarDiameter, "mm",
                                 !Warned(check, nbr::WarningKind::BarBelowMinimumDiameter),
                                 format));
    table.rows.push_back(RuleRow("φ ≤ bmin/8 (18.4.2.1)", diameter, nbr::MaximumBarDiameter(bmin),
                                 "mm", !Warned(check, nbr::WarningKind::BarAboveMaximumDiameter),
                                 format));
  }
  table.rows.push_back(RuleRow("b − 2·d' ≤ min(2·bmin; 40 cm) (18.4.2.2)",
                               section.b - 2 * section.dl, spacingLimit, "cm",
                               !Warned(check, nbr::WarningKind::BarSpacingOnWidth), format));
  table.rows.push_back(RuleRow("d − d' ≤ min(2·bmin; 40 cm) (18.4.2.2)", section.d - section.dl,
                               spacingLimit, "cm",
                               !Warned(check, nbr::WarningKind::BarSpacingOnDepth), format));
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
