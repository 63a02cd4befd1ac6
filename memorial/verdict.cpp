/*
 * Builds the memorial's concluding paragraph for a section or a member, from a check, a design or
 * a refusal. A passing result gives a sentence in TextStyle::Strong that ends with the shared "all
 * checks hold" phrase. Anything else gives a TextStyle::Failure sentence that says what fails.
 * Failed rules, shortfalls and refusals are worded by the nbr text functions, using the readable
 * number formatter built from the format. Bars are named through BarsName and BarAreas.
 */
#include "memorial/verdict.h"

#include <string>

#include "memorial/quantities.h"
#include "nbr/code/texts.h"
#include "nbr/member/membertexts.h"
#include "report/answerlines.h"

namespace memorial {
namespace {

// The ending shared by every passing verdict, so the section and member sentences read alike.
constexpr const char* kAllHold = "atende a todas as verificações da NBR 6118:2014";

// Joins the text of each failed rule with "; ". An empty list gives an empty string.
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
  // The count is written by std::to_string, not through the number format; only the diameter
  // follows it.
  return std::to_string(count) + " φ " + Amount(diameterMm, "mm", format);
}

std::string BarAreas(const nbr::DesignedBars& bars, const modRun::NumberFormat& format) {
  return Quantity("As,ef", bars.As, "cm²", format) +
         "; As,calc = " + RequiredArea(bars.AsCalc, format);
}

Paragraph CheckVerdict(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  if (check.ok) return {std::string("A seção ") + kAllHold + ".", TextStyle::Strong, false};
  return {"A seção NÃO atende: " + FailedRules(check, format) + ".", TextStyle::Failure, false};
}

Paragraph DesignVerdict(const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  // A passing sentence needs both ok and bars. Otherwise a shortfall comes next. Only after that
  // do bars alone give the sentence naming their own failed rules.
  if (design.ok && design.bars) {
    return {"Armadura adotada: " + BarsName(design.bars->count, design.bars->diameterMm, format) +
                " (" + BarAreas(*design.bars, format) + "); com ela a seção " + kAllHold + ".",
            TextStyle::Strong, false};
  }
  if (design.shortfall) {
    return {"Não há armadura que atenda: " + nbr::ShortfallText(*design.shortfall, number) + ".",
            TextStyle::Failure, false};
  }
  // Neither a passing design nor a shortfall: with bars the sentence names them and their check's
  // failed rules, and without bars it only says none were adopted.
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

Paragraph MemberCheckVerdict(const nbr::MemberCheckResult& answer,
                             const modRun::NumberFormat& format) {
  const nbr::CheckResult& check = answer.section;
  // Only the member's section check decides the verdict; its failed rules are listed as for a
  // section.
  if (check.ok) return {std::string("O pilar ") + kAllHold + ".", TextStyle::Strong, false};
  return {"O pilar NÃO atende: " + FailedRules(check, format) + ".", TextStyle::Failure, false};
}

Paragraph MemberDesignVerdict(const nbr::MemberDesignResult& design,
                              const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  // Unlike DesignVerdict, passing is read from the answer's section check, and bars with an answer
  // are judged before any shortfall.
  if (design.bars && design.answer) {
    const std::string bars = BarsName(design.bars->count, design.bars->diameterMm, format) + " (" +
                             BarAreas(*design.bars, format) + ")";
    if (design.answer->section.ok) {
      return {"Armadura adotada: " + bars + "; com ela o pilar " + kAllHold + ".",
              TextStyle::Strong, false};
    }
    return {
        "Com " + bars + " o pilar NÃO atende: " + FailedRules(design.answer->section, format) + ".",
        TextStyle::Failure, false};
  }
  if (design.shortfall) {
    return {"Não há armadura que atenda: " + nbr::ShortfallText(*design.shortfall, number) + ".",
            TextStyle::Failure, false};
  }
  return {"Não há armadura adotada.", TextStyle::Failure, false};
}

Paragraph MemberRefusalVerdict(const nbr::MemberRefusal& refusal,
                               const modRun::NumberFormat& format) {
  return {"O pilar não pôde ser calculado: " +
              nbr::MemberRefusalText(refusal, modPrint::ReadableNumbers(format)) + ".",
          TextStyle::Failure, false};
}

}  // namespace memorial
