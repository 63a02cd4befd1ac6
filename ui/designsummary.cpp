/*
 * Turns a design, or a check of given bars, into the texts of a DesignSummary and the marked lines
 * under them. Each SummaryOf starts from Empty, where every value shows a dash, and fills the
 * column's own values through FillFromColumn. When there are bars to judge, FillFromCheck adds the
 * check's values and takes the rule lines from RuleLines and the ties warning from TiesLine.
 * Numbers use the readable formatter of the given notation and capacities the memorial's format.
 * The verdict, any shortfall and the warnings are added last, after the rule lines.
 */
#include "ui/designsummary.h"

#include <algorithm>
#include <cmath>

#include "calc/formatreadable.h"
#include "memorial/quantities.h"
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
  // Only four rules get a worded comparison; any other rule, or the moment rule without a
  // capacity, returns none, and RuleLines falls back to GenericMetText.
  const nbr::PreparedColumn& column = check.column;
  switch (rule) {
    case nbr::Rule::MomentCapacity:
      if (!check.capacity) return std::nullopt;
      return Comparison("Md,cálc", column.MdDesign, "≤", "MRd", check.capacity->MRd, "kN·cm",
                        number);
    case nbr::Rule::ForceCapacity:
      // The symbol reads γn·Nd only when γn exceeds 1; column.Nd is the compared value either way.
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

// Any other rule as met: what it asks, then its value and limit in its unit.
std::string GenericMetText(const nbr::RuleOutcome& o, const nbr::NumberFormatter& number) {
  const std::string_view unit = nbr::RuleUnit(o.rule);
  const auto amount = [&](double v) {
    return unit.empty() ? number(v) : number(v) + " " + std::string(unit);
  };
  // A finite utilisation prints through number.util; an infinite one, or any other rule's value,
  // prints as an amount in the rule's unit, or bare when the rule has none.
  const std::string value = nbr::IsUtilisationRule(o.rule) && std::isfinite(o.value)
                                ? number.util(o.value)
                                : amount(o.value);
  return nbr::RuleName(o.rule) + ": " + value + " (limite " + amount(o.limit) +
         "; NBR 6118:2014, " + std::string(o.clause) + ")";
}

std::string Amount(const nbr::NumberFormatter& number, std::optional<double> value,
                   std::string_view unit) {
  // Absent and non-finite values both show the dash, so an infinite value never reaches the
  // formatter.
  if (!value || !std::isfinite(*value)) return std::string(kNone);
  return unit.empty() ? number(*value) : number(*value) + " " + std::string(unit);
}

// The resisting moment's size toward the demand: along an axis the plane's own MRd.
std::optional<double> ResistingMoment(const std::optional<nbr::PlaneResistance>& plane) {
  if (!plane) return std::nullopt;
  // Off the axes the size is the length of the moment pair: Mx 3 and My 4 kN·cm give 5 kN·cm.
  if (nbr::IsAlongAxis(plane->u)) return plane->MRd;
  return std::hypot(plane->Mx, plane->My);
}

// The values any answer with a check shows.
void FillFromCheck(DesignSummary& summary, const nbr::CheckResult& check,
                   const nbr::NumberFormatter& number, const modRun::NumberFormat& format) {
  const nbr::Section& s = check.column.section;
  // The steel ratio in percent: As 8 cm² in a section of 400 cm² reads 2 %.
  summary.rho = Amount(number, 100 * check.As / nbr::AreaOf(s), "%");
  summary.dl = Amount(number, s.dl, "cm");
  // Capacities and utilisations read as the tool's tables and the memorial read them.
  const nbr::NumberFormatter capacity{
      [&format](double value, int) { return memorial::Capacity(value, format); }};
  summary.MRd = Amount(capacity, ResistingMoment(check.capacity), "kN·cm");
  const nbr::UniaxialCapacities uniaxial = nbr::UniaxialOf(check);
  // The per-axis line appears only when both uniaxial capacities exist; otherwise MRdAxes keeps
  // Empty's dash.
  if (uniaxial.xx && uniaxial.yy) {
    summary.MRdAxes = "xx " + capacity(*uniaxial.xx) + "; yy " + capacity(*uniaxial.yy) + " kN·cm";
  }
  // The raw utilisation is kept beside its text even when infinite; the text shows the dash unless
  // the value is finite.
  summary.utilisation = check.utilisation;
  summary.utilisationText = check.utilisation && std::isfinite(*check.utilisation)
                                ? number.util(*check.utilisation)
                                : std::string(kNone);
  summary.domain =
      check.capacity ? std::string(nbr::DomainCode(check.capacity->domain)) : std::string(kNone);
  summary.stirrups = nbr::StirrupText(check.stirrups.diameterMm, check.stirrups.spacing, number);
  // Assignment replaces any lines held, so the shortfall and warnings must be appended only after
  // FillFromCheck.
  summary.lines = RuleLines(check, number);
  if (const auto ties = TiesLine(check)) summary.lines.push_back(*ties);
}

void FillFromColumn(DesignSummary& summary, const nbr::PreparedColumn& column,
                    const nbr::NumberFormatter& number) {
  // Both minimum moments show, x first, when the column is checked in both directions; otherwise
  // only M1dMin.
  summary.M1dMin = nbr::BothDirections(column)
                       ? "x " + number(column.M1dMin) + "; y " + number(column.M1dMinY) + " kN·cm"
                       : number(column.M1dMin) + " kN·cm";
  summary.gammaN = number(column.gammaN);
}

DesignSummary Empty() {
  DesignSummary summary;
  // Every text starts as the dash, so a design without bars still shows a value in each field;
  // lines stays empty.
  for (std::string* text : {&summary.bars, &summary.rho, &summary.dl, &summary.MRd,
                            &summary.MRdAxes, &summary.utilisationText, &summary.M1dMin,
                            &summary.gammaN, &summary.domain, &summary.stirrups}) {
    *text = std::string(kNone);
  }
  return summary;
}

std::string BarsText(int count, double diameterMm, const nbr::Layout& layout, double As,
                     const nbr::NumberFormatter& number) {
  // Reads as count φ diameter mm (nx×ny) = As cm², with the count and the layout printed as passed
  // in.
  return std::to_string(count) + " φ " + number(diameterMm) + " mm (" + std::to_string(layout.nx) +
         "×" + std::to_string(layout.ny) + ") = " + number(As) + " cm²";
}

}  // namespace

std::vector<MarkedLine> RuleLines(const nbr::CheckResult& check,
                                  const nbr::NumberFormatter& number) {
  std::vector<MarkedLine> lines;
  // One line per outcome, in the check's order; value_or builds the generic text even when MetText
  // has one.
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

std::optional<MarkedLine> TiesLine(const nbr::CheckResult& check) {
  const int ties = check.ties.alongX + check.ties.alongY;
  // No line when no bar needs a tie; otherwise the total comes first, then the split, so 2 along x
  // and 1 along y read as 3 barras.
  if (ties == 0) return std::nullopt;
  return MarkedLine{
      Mark::Warning,
      std::to_string(ties) + " barras precisam de grampo suplementar contra a flambagem (" +
          std::to_string(check.ties.alongX) + " nas faces de hx, " +
          std::to_string(check.ties.alongY) + " nas faces de hy; NBR 6118:2014, 18.2.4)"};
}

DesignSummary SummaryOf(const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  const nbr::PreparedColumn& column = design.column;
  const std::optional<nbr::DesignedBars>& bars = design.bars;
  DesignSummary summary = Empty();
  FillFromColumn(summary, column, number);
  if (bars) {
    FillFromCheck(summary, bars->check, number, format);
    summary.bars = BarsText(bars->count, bars->diameterMm, bars->layout, bars->As, number);
  }
  summary.ok = design.ok;
  // Three verdicts: bars that meet every rule, bars found that fail some, and no bars at all.
  summary.verdict = design.ok ? "as barras atendem a todas as regras"
                    : bars    ? "as barras não atendem a todas as regras"
                              : "sem solução";
  // A shortfall says why no solution was found and follows the rule lines, which exist only when
  // there are bars.
  if (design.shortfall) {
    summary.lines.push_back(
        {Mark::Failed, "sem solução: " + nbr::ShortfallText(*design.shortfall, number)});
  }
  // Warnings come from the bars' check when there are bars, else from the prepared column alone.
  for (const nbr::Warning& warning : bars ? bars->check.warnings : column.warnings) {
    summary.lines.push_back({Mark::Warning, nbr::WarningText(warning, number)});
  }
  return summary;
}

DesignSummary SummaryOf(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  DesignSummary summary = Empty();
  FillFromColumn(summary, check.column, number);
  FillFromCheck(summary, check, number, format);
  const nbr::Section& s = check.column.section;
  // Given bars take their count from the section's layout and their diameter from the check.
  summary.bars = BarsText(nbr::BarCount(s.layout), check.barMm, s.layout, check.As, number);
  summary.ok = check.ok;
  summary.verdict = check.ok ? "as barras dadas atendem a todas as regras"
                             : "as barras dadas não atendem a todas as regras";
  for (const nbr::Warning& warning : check.warnings) {
    summary.lines.push_back({Mark::Warning, nbr::WarningText(warning, number)});
  }
  return summary;
}

}  // namespace ui
