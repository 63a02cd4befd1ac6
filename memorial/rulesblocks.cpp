/*
 * Builds the memorial's rule tables and warning paragraphs from a check's results. Both rule
 * tables come from one pass over the check's outcomes, split by IsDetailing. The verdict table
 * takes the rules the switch lists, and the detailing table takes every other rule, so each
 * outcome lands in exactly one of the two. A row joins the rule's name and clause, its value and
 * limit, and the holds flag, which also picks the failure style for the whole row.
 */
#include "memorial/rulesblocks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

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

// A value and its limit with their unit, with the digits that tell them apart: a row
// never reads "13612 | 13612 | não atendida".
std::pair<std::string, std::string> Apart(double value, double limit, std::string_view unit,
                                          const modRun::NumberFormat& format) {
  // nbr::Apart chooses how many digits each number shows; the unit is appended afterwards, so it
  // never affects the digit choice.
  auto [valueText, limitText] = nbr::Apart(value, limit, modPrint::ReadableNumbers(format));
  const std::string suffix = unit.empty() ? std::string() : " " + std::string(unit);
  return {valueText + suffix, limitText + suffix};
}

// This switch is the split's only source: any nbr::Rule not listed here, including one added
// later, counts as detailing and goes to the detailing table.
bool IsDetailing(nbr::Rule rule) {
  switch (rule) {
    case nbr::Rule::MomentCapacity:
    case nbr::Rule::DemandCapacity:
    case nbr::Rule::MinimumEnvelope:
    case nbr::Rule::ForceCapacity:
    case nbr::Rule::MinimumSteel:
    case nbr::Rule::MaximumSteel:
    case nbr::Rule::TopSituation:
    case nbr::Rule::BaseSituation:
    case nbr::Rule::IntermediateSituation:
    case nbr::Rule::EnvelopeSituation:
      return false;
    default:
      return true;
  }
}

// The rows of the outcomes of one kind, read from the check's own list.
Table OutcomesTable(const nbr::CheckResult& check, bool detailing,
                    const modRun::NumberFormat& format) {
  Table table = RulesTable();
  for (const nbr::RuleOutcome& o : check.outcomes) {
    if (IsDetailing(o.rule) != detailing) continue;
    auto [value, limit] = Apart(o.value, o.limit, nbr::RuleUnit(o.rule), format);
    // A non-finite value shows a dash. A utilisation rule swaps Apart's text for the rounded-up
    // utilisation reading, so only its limit keeps Apart's digits.
    if (!std::isfinite(o.value)) {
      value = "—";
    } else if (nbr::IsUtilisationRule(o.rule)) {
      value = Utilisation(o.value, format);
    }
    std::string name = nbr::RuleName(o.rule);
    // With gammaN above 1, the force rule's name is rebuilt from ForceName(gammaN), so the row
    // names the amplified force the check used.
    if (o.rule == nbr::Rule::ForceCapacity && check.column.gammaN > 1) {
      name = ForceName(check.column.gammaN) + " ≤ NRd,max";
    }
    table.rows.push_back(RuleRow(name + " (" + std::string(o.clause) + ")", std::move(value),
                                 std::move(limit), o.holds));
  }
  return table;
}

}  // namespace

Table VerdictRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  return OutcomesTable(check, false, format);
}

Table DetailingRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  return OutcomesTable(check, true, format);
}

std::vector<Block> WarningBlocks(const std::vector<nbr::Warning>& warnings,
                                 const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  std::vector<Block> blocks;
  for (const nbr::Warning& warning : warnings) {
    blocks.push_back(Paragraph{nbr::WarningText(warning, number) + ".", TextStyle::Body, true});
  }
  // With no warnings, one "Nenhum aviso." paragraph is added, with its last flag false unlike the
  // warnings, so the chapter is never empty.
  if (blocks.empty()) blocks.push_back(Paragraph{"Nenhum aviso.", TextStyle::Body, false});
  return blocks;
}

}  // namespace memorial
