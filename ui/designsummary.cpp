#include "ui/designsummary.h"

#include <algorithm>

#include "calc/formatreadable.h"
#include "nbr/analysis/domain.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace ui {
namespace {

constexpr std::string_view kNone = "—";

// "Md,cálc = 2100 kN·cm ≤ MRd = 9668 kN·cm", in the words of the failed rules' texts.
std::string Comparison(std::string_view symbol, double value, std::string_view relation,
                       std::string_view limitSymbol, double limit, std::string_view unit,
                       const nbr::NumberFormatter& number) {
  const auto [valueText, limitText] = nbr::Apart(value, limit, number);
  std::string text(symbol);
  text += " = " + valueText + " " + std::string(unit) + " " + std::string(relation) + " ";
  text += std::string(limitSymbol) + " = " + limitText + " " + std::string(unit);
  return text;
}

// The rule as met, when the check has what it takes to say so.
std::optional<std::string> MetText(nbr::Rule rule, const nbr::CheckResult& check,
                                   const nbr::NumberFormatter& number) {
  const nbr::PreparedColumn& column = check.column;
  switch (rule) {
    case nbr::Rule::MomentCapacity:
      if (!check.capacity) return std::nullopt;
      return Comparison("Md,cálc", column.MdDesign, "≤", "MRd", check.capacity->MRd, "kN·cm",
                        number);
    case nbr::Rule::ForceCapacity:
      return Comparison(column.gammaN > 1 ? "γn·Nd" : "Nd", column.Nd, "≤", "NRd,max",
                        check.range.NRdMax, "kN", number);
    case nbr::Rule::MinimumSteel:
      return Comparison("As", check.As, "≥", "As,min", column.AsMin, "cm²", number) +
             " (NBR 6118:2014, 17.3.5.3.1)";
    case nbr::Rule::MaximumSteel:
      return Comparison("As", check.As, "≤", "As,max", column.AsMax, "cm²", number) +
             " (NBR 6118:2014, 17.3.5.3.2)";
    default:
      return std::nullopt;
  }
}

// Any other rule as met: what it asks, then its value and limit.
std::string GenericMetText(const nbr::RuleOutcome& o, const nbr::NumberFormatter& number) {
  return nbr::RuleName(o.rule) + ": " + number(o.value) + " (limite " + number(o.limit) +
         "; NBR 6118:2014, " + std::string(o.clause) + ")";
}

std::vector<MarkedLine> RuleLines(const nbr::CheckResult& check,
                                  const nbr::NumberFormatter& number) {
  std::vector<MarkedLine> lines;
  for (const nbr::RuleOutcome& o : check.outcomes) {
    if (!o.holds) {
      lines.push_back({Mark::Failed, nbr::FailedRuleText(o, number)});
    } else {
      lines.push_back(
          {Mark::Met, MetText(o.rule, check, number).value_or(GenericMetText(o, number))});
    }
  }
  return lines;
}

}  // namespace

DesignSummary SummaryOf(const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  const auto amount = [&number](std::optional<double> value, std::string_view unit) {
    if (!value) return std::string(kNone);
    return unit.empty() ? number(*value) : number(*value) + " " + std::string(unit);
  };
  const nbr::PreparedColumn& column = design.column;
  const std::optional<nbr::DesignedBars>& bars = design.bars;
  const nbr::CheckResult* check = bars ? &bars->check : nullptr;
  const auto& capacity = check ? check->capacity : std::nullopt;

  DesignSummary summary;
  summary.AsRequired = amount(bars ? std::optional(bars->As) : std::nullopt, "cm²");
  summary.bars = bars ? std::to_string(bars->count) + " φ " + number(bars->diameterMm) + " mm (" +
                            std::to_string(bars->layout.nx) + "×" +
                            std::to_string(bars->layout.ny) + ") = " + number(check->As) + " cm²"
                      : std::string(kNone);
  summary.rho = amount(bars ? std::optional(bars->rho) : std::nullopt, "%");
  summary.MRd = amount(capacity ? std::optional(capacity->MRd) : std::nullopt, "kN·cm");
  summary.utilisation = check ? check->utilisation : std::nullopt;
  summary.utilisationText = amount(summary.utilisation, "");
  summary.M1dMin = amount(column.M1dMin, "kN·cm");
  summary.gammaN = number(column.gammaN);
  summary.domain = capacity ? std::string(nbr::DomainCode(capacity->domain)) : std::string(kNone);
  summary.ok = design.ok;
  summary.verdict = design.ok ? "as barras atendem a todas as regras"
                    : bars    ? "as barras não atendem a todas as regras"
                              : "sem solução";

  if (check) summary.lines = RuleLines(*check, number);
  if (design.shortfall) {
    summary.lines.push_back(
        {Mark::Failed, "sem solução: " + nbr::ShortfallText(*design.shortfall, number)});
  }
  for (const nbr::Warning& warning : check ? check->warnings : column.warnings) {
    summary.lines.push_back({Mark::Warning, nbr::WarningText(warning, number)});
  }
  return summary;
}

std::string AnswerTextOf(const DesignAnswer& answer, const modRun::NumberFormat& format) {
  if (const auto* refusal = std::get_if<nbr::Refusal>(&answer)) {
    return nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format)) + "\n";
  }
  const auto& design = std::get<nbr::DesignResult>(answer);
  return modPrint::AnswerText(modPrint::DesignValues(design, format),
                              modPrint::DesignNotes(design, format));
}

}  // namespace ui
