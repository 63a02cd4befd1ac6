#include "report/answerlines.h"

#include <optional>

#include "calc/formatreadable.h"
#include "calc/formatshortest.h"
#include "nbr/domain.h"
#include "nbr/texts.h"

namespace modPrint {
namespace {

std::string Raw(std::optional<double> value, const modRun::NumberFormat& format) {
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

std::string Verdict(bool ok) { return ok ? "ok" : "falha"; }

// The values a check and a design share, from MRd on.
void AppendCapacity(std::vector<NamedValue>& values, const nbr::CheckResult& check,
                    const modRun::NumberFormat& format) {
  const auto& capacity = check.capacity;
  const nbr::PreparedColumn& column = check.column;
  values.push_back({"MRd", Raw(capacity ? std::optional(capacity->MRd) : std::nullopt, format)});
  values.push_back({"util", Raw(check.utilisation, format)});
  values.push_back({"Md_design", Raw(column.MdDesign, format)});
  values.push_back({"M1d_min", Raw(column.M1dMin, format)});
  values.push_back({"gamma_n", Raw(column.gammaN, format)});
  values.push_back(
      {"domain", capacity ? std::string(nbr::DomainCode(capacity->domain)) : std::string()});
  values.push_back({"x", Raw(capacity ? capacity->x : std::nullopt, format)});
}

}  // namespace

nbr::NumberFormatter ReadableNumbers(const modRun::NumberFormat& format) {
  return {
      [format](double value, int digits) { return modRun::FormatReadable(value, format, digits); },
      modRun::kReadableDigits};
}

std::vector<NamedValue> CheckValues(const nbr::CheckResult& check,
                                    const modRun::NumberFormat& format) {
  std::vector<NamedValue> values;
  AppendCapacity(values, check, format);
  values.push_back({"NRd_min", Raw(check.range.NRdMin, format)});
  values.push_back({"NRd_max", Raw(check.range.NRdMax, format)});
  values.push_back({"As_min", Raw(check.column.AsMin, format)});
  values.push_back({"As_max", Raw(check.column.AsMax, format)});
  values.push_back({"verdict", Verdict(check.ok)});
  return values;
}

std::vector<NamedValue> DesignValues(const nbr::DesignResult& design,
                                     const modRun::NumberFormat& format) {
  const auto& bars = design.bars;
  std::vector<NamedValue> values = {
      {"As_req", Raw(design.AsRequired, format)},
      {"As1_req", Raw(design.As1Required, format)},
      {"bar", Raw(bars ? std::optional(bars->diameterMm) : std::nullopt, format)},
      {"As1", Raw(bars ? std::optional(bars->As1) : std::nullopt, format)},
      {"rho", Raw(bars ? std::optional(bars->rho) : std::nullopt, format)},
  };
  if (bars) {
    AppendCapacity(values, bars->check, format);
  } else {
    const nbr::PreparedColumn& column = design.column;
    values.insert(values.end(), {{"MRd", ""},
                                 {"util", ""},
                                 {"Md_design", Raw(column.MdDesign, format)},
                                 {"M1d_min", Raw(column.M1dMin, format)},
                                 {"gamma_n", Raw(column.gammaN, format)},
                                 {"domain", ""},
                                 {"x", ""}});
  }
  values.push_back({"As_min", Raw(design.column.AsMin, format)});
  values.push_back({"As_max", Raw(design.column.AsMax, format)});
  values.push_back({"verdict", Verdict(design.ok)});
  return values;
}

std::vector<std::string> CheckNotes(const nbr::CheckResult& check,
                                    const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = ReadableNumbers(format);
  std::vector<std::string> notes;
  for (const nbr::FailedRule& failed : check.failed) {
    notes.push_back("regra não atendida: " + nbr::FailedRuleText(failed, number));
  }
  for (const nbr::Warning& warning : check.warnings) {
    notes.push_back("aviso: " + nbr::WarningText(warning, number));
  }
  return notes;
}

std::vector<std::string> DesignNotes(const nbr::DesignResult& design,
                                     const modRun::NumberFormat& format) {
  std::vector<std::string> notes;
  if (design.shortfall) {
    notes.push_back("sem solução com quatro barras: " +
                    nbr::ShortfallText(*design.shortfall, ReadableNumbers(format)));
  }
  if (design.bars) {
    const std::vector<std::string> check = CheckNotes(design.bars->check, format);
    notes.insert(notes.end(), check.begin(), check.end());
  } else {
    for (const nbr::Warning& warning : design.column.warnings) {
      notes.push_back("aviso: " + nbr::WarningText(warning, ReadableNumbers(format)));
    }
  }
  return notes;
}

std::string AnswerText(const std::vector<NamedValue>& values,
                       const std::vector<std::string>& notes) {
  std::string text;
  for (const NamedValue& v : values) text += v.name + ": " + v.value + "\n";
  for (const std::string& note : notes) text += note + "\n";
  return text;
}

}  // namespace modPrint
