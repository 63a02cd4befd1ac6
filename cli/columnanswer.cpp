#include "cli/columnanswer.h"

#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "nbr/member/membercolumn.h"
#include "nbr/member/membertexts.h"

namespace cli {

using tables::ParsedColumn;

namespace {

bool OutsideTheStandard(const nbr::Refusal& refusal) {
  using R = nbr::RefusalReason;
  switch (refusal.reason) {
    case R::DepthNotBelowCover:
    case R::CompressionOnly:
    case R::TooThin:
    case R::TooSmallArea:
    case R::ConcreteAboveC90:
    case R::SteelBeyondStrainLimit:
    case R::WallLike:
      return true;
    default:
      return false;
  }
}

bool OutsideTheStandard(const nbr::MemberRefusal& refusal) {
  using R = nbr::MemberRefusalReason;
  return refusal.reason == R::CompressionOnly || refusal.reason == R::WallLike ||
         refusal.reason == R::BeyondApproximateMethods ||
         refusal.reason == R::BeyondSlendernessLimit;
}

ColumnRefused Refused(const nbr::MemberRefusals& refusal, const nbr::MemberColumnInput& input,
                      const modRun::NumberFormat& format) {
  const bool outside =
      std::visit([](const auto& reason) { return OutsideTheStandard(reason); }, refusal);
  return {modPrint::MemberRefusalLine(refusal, format), outside, refusal,
          memorial::MemberDataOf(input)};
}

std::variant<ColumnAnswer, ColumnRefused> AnswerMember(Task task,
                                                       const nbr::MemberColumnInput& input,
                                                       const ParsedColumn& column,
                                                       const modRun::NumberFormat& format) {
  if (task == Task::Check) {
    const auto result = nbr::CheckMemberColumn(input, column.bars);
    if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&result)) {
      return Refused(*refusal, input, format);
    }
    const auto& check = std::get<nbr::MemberCheckResult>(result);
    return ColumnAnswer{modPrint::MemberCheckValues(check, format),
                        modPrint::MemberCheckNoteList(check, format), check,
                        memorial::MemberDataOf(input)};
  }
  const auto result = nbr::DesignMemberColumn(input, column.barCost);
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&result)) {
    return Refused(*refusal, input, format);
  }
  const auto& design = std::get<nbr::MemberDesignResult>(result);
  return ColumnAnswer{modPrint::MemberDesignValues(design, format),
                      modPrint::MemberDesignNoteList(design, format), design,
                      memorial::MemberDataOf(input)};
}

}  // namespace

std::variant<ColumnAnswer, ColumnRefused> AnswerColumn(Task task, const ParsedColumn& column,
                                                       const modRun::NumberFormat& format) {
  if (column.member) return AnswerMember(task, *column.member, column, format);
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format);
  if (task == Task::Check) {
    const auto result = nbr::Check(column.input, column.bars);
    if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) {
      return ColumnRefused{nbr::RefusalText(*refusal, number), OutsideTheStandard(*refusal),
                           *refusal};
    }
    const auto& check = std::get<nbr::CheckResult>(result);
    return ColumnAnswer{modPrint::CheckValues(check, format),
                        modPrint::CheckNoteList(check, format), check};
  }
  const auto result = nbr::Design(column.input, column.barCost);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&result)) {
    return ColumnRefused{nbr::RefusalText(*refusal, number), OutsideTheStandard(*refusal),
                         *refusal};
  }
  const auto& design = std::get<nbr::DesignResult>(result);
  return ColumnAnswer{modPrint::DesignValues(design, format),
                      modPrint::DesignNoteList(design, format), design};
}

std::optional<memorial::MemorialSection> MemorialOf(
    const std::variant<ColumnAnswer, ColumnRefused>& answer, std::string title,
    const nbr::ColumnInput& input) {
  if (const auto* refused = std::get_if<ColumnRefused>(&answer)) {
    if (!refused->refusal) return std::nullopt;
    return memorial::MemorialSection{std::move(title), input, *refused->refusal, refused->member};
  }
  const auto& answered = std::get<ColumnAnswer>(answer);
  return memorial::MemorialSection{std::move(title), input, answered.result, answered.member};
}

}  // namespace cli
