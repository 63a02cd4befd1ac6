#include "cli/columnanswer.h"

#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "nbr/member/membercolumn.h"
#include "nbr/member/membertexts.h"

namespace cli {
namespace {

ColumnRefused Refused(const nbr::MemberRefusals& refusal, const modRun::NumberFormat& format) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  if (const auto* section = std::get_if<nbr::Refusal>(&refusal)) {
    return {nbr::RefusalText(*section, number), *section};
  }
  return {nbr::MemberRefusalText(std::get<nbr::MemberRefusal>(refusal), number), std::nullopt};
}

std::variant<ColumnAnswer, ColumnRefused> AnswerMember(Task task,
                                                       const nbr::MemberColumnInput& input,
                                                       const ParsedColumn& column,
                                                       const modRun::NumberFormat& format) {
  if (task == Task::Check) {
    const auto result = nbr::CheckMemberColumn(input, column.bars);
    if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&result)) {
      return Refused(*refusal, format);
    }
    const auto& check = std::get<nbr::MemberCheckResult>(result);
    return ColumnAnswer{modPrint::MemberCheckValues(check, format),
                        modPrint::MemberCheckNotes(check, format), check.ok, check.section};
  }
  const auto result = nbr::DesignMemberColumn(input, column.barCost);
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&result)) {
    return Refused(*refusal, format);
  }
  const auto& design = std::get<nbr::MemberDesignResult>(result);
  // The memorial shows the section with the chosen bars and the situations among its rules.
  memorial::SectionResult drawn =
      design.answer ? memorial::SectionResult(design.answer->section)
                    : memorial::SectionResult(nbr::DesignResult{
                          design.column, design.barCost, {}, design.shortfall, 0, false});
  return ColumnAnswer{modPrint::MemberDesignValues(design, format),
                      modPrint::MemberDesignNotes(design, format), design.ok, std::move(drawn)};
}

}  // namespace

std::variant<ColumnAnswer, ColumnRefused> AnswerColumn(Task task, const ParsedColumn& column,
                                                       const modRun::NumberFormat& format) {
  if (column.member) return AnswerMember(task, *column.member, column, format);
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  if (task == Task::Check) {
    const auto result = nbr::Check(column.input, column.bars);
    if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) {
      return ColumnRefused{nbr::RefusalText(*refusal, number), *refusal};
    }
    const auto& check = std::get<nbr::CheckResult>(result);
    return ColumnAnswer{modPrint::CheckValues(check, format), modPrint::CheckNotes(check, format),
                        check.ok, check};
  }
  const auto result = nbr::Design(column.input, column.barCost);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) {
    return ColumnRefused{nbr::RefusalText(*refusal, number), *refusal};
  }
  const auto& design = std::get<nbr::DesignResult>(result);
  return ColumnAnswer{modPrint::DesignValues(design, format), modPrint::DesignNotes(design, format),
                      design.ok, design};
}

}  // namespace cli
