#include "ui/answertext.h"

#include <variant>

#include "nbr/code/texts.h"
#include "report/answerlines.h"

namespace ui {

std::string AnswerTextOf(const nbr::ColumnAnswer& answer, const modRun::NumberFormat& format) {
  if (const auto* refusal = std::get_if<nbr::Refusal>(&answer)) {
    return nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format)) + "\n";
  }
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&answer)) {
    return modPrint::MemberRefusalLine(*refusal, format) + "\n";
  }
  if (const auto* check = std::get_if<nbr::CheckResult>(&answer)) {
    return modPrint::AnswerText(modPrint::CheckValues(*check, format),
                                modPrint::CheckNotes(*check, format));
  }
  if (const auto* design = std::get_if<nbr::DesignResult>(&answer)) {
    return modPrint::AnswerText(modPrint::DesignValues(*design, format),
                                modPrint::DesignNotes(*design, format));
  }
  if (const auto* check = std::get_if<nbr::MemberCheckResult>(&answer)) {
    return modPrint::AnswerText(modPrint::MemberCheckValues(*check, format),
                                modPrint::MemberCheckNotes(*check, format));
  }
  const auto& design = std::get<nbr::MemberDesignResult>(answer);
  return modPrint::AnswerText(modPrint::MemberDesignValues(design, format),
                              modPrint::MemberDesignNotes(design, format));
}

}  // namespace ui
