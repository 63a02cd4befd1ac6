#include "memorial/verdict.h"

#include <string>

#include "memorial/quantities.h"
#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace memorial {
namespace {

constexpr const char* kAllHold = "atende a todas as verificações da NBR 6118:2014";

std::string FailedRules(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  std::string text;
  for (const nbr::FailedRule& failed : check.failed) {
    if (!text.empty()) text += "; ";
    text += nbr::FailedRuleText(failed, modPrint::ReadableNumbers(format));
  }
  return text;
}

}  // namespace

std::string BarsName(int count, double diameterMm, const modRun::NumberFormat& format) {
  return std::to_string(count) + " φ " + Amount(diameterMm, "mm", format);
}

Paragraph CheckVerdict(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  if (check.ok) return {std::string("A seção ") + kAllHold + ".", TextStyle::Strong, false};
  return {"A seção NÃO atende: " + FailedRules(check, format) + ".", TextStyle::Failure, false};
}

Paragraph DesignVerdict(const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  if (design.ok && design.bars) {
    return {"Armadura adotada: " + BarsName(design.bars->count, design.bars->diameterMm, format) +
                " (" + Quantity("As", design.bars->check.As, "cm²", format) +
                "); com ela a seção " + kAllHold + ".",
            TextStyle::Strong, false};
  }
  if (design.shortfall) {
    return {"Não há armadura que atenda: " + nbr::ShortfallText(*design.shortfall, number) + ".",
            TextStyle::Failure, false};
  }
  std::string text = "Não há armadura adotada";
  if (design.bars) {
    text = "Com " + BarsName(design.bars->count, design.bars->diameterMm, format) +
           " a seção NÃO atende: " + FailedRules(design.bars->check, format);
  }
  return {text + ".", TextStyle::Failure, false};
}

Paragraph RefusalVerdict(const nbr::Refusal& refusal, const modRun::NumberFormat& format) {
  return {"A seção não pôde ser calculada: " +
              nbr::RefusalText(refusal, modPrint::ReadableNumbers(format)) + ".",
          TextStyle::Failure, false};
}

}  // namespace memorial
