/*
 * Answers one parsed column by check or by design, either as a bare section or as a member with
 * buckling lengths. The core's answer becomes printable values and notes, or a refusal text. Each
 * refusal is classed as outside the standard's methods or as unusable data. MemorialOf then builds
 * the memorial section from either outcome.
 */
#include "cli/columnanswer.h"

#include <utility>

#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/member/membercolumn.h"

namespace cli {

using tables::ParsedColumn;

namespace {

// Listed section reasons describe the column itself (too thin, above C90, a wall, tension, steel
// past its strain limit). Every other reason counts as a data problem.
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

// For members, compression only, a wall, and going beyond the approximate methods or the
// slenderness limit are the reasons outside the standard.
bool OutsideTheStandard(const nbr::MemberRefusal& refusal) {
  using R = nbr::MemberRefusalReason;
  return refusal.reason == R::CompressionOnly || refusal.reason == R::WallLike ||
         refusal.reason == R::BeyondApproximateMethods ||
         refusal.reason == R::BeyondSlendernessLimit;
}

// A refusal outside the standard's methods, not of the data; `answer` holds a refusal.
bool OutsideTheStandard(const nbr::ColumnAnswer& answer) {
  if (const auto* refusal = std::get_if<nbr::Refusal>(&answer)) return OutsideTheStandard(*refusal);
  // Otherwise the answer holds a member's refusals, itself a variant, and each alternative takes
  // its own overload above.
  return std::visit([](const auto& reason) { return OutsideTheStandard(reason); },
                    std::get<nbr::MemberRefusals>(answer));
}

// A member goes through the member routines. Without one, column.input goes to the section
// routines. Check uses the given bars and design uses the bar cost.
nbr::ColumnAnswer Answer(Task task, const ParsedColumn& column) {
  if (column.member) {
    if (task == Task::Check) {
      return nbr::AnswerOf(nbr::CheckMemberColumn(*column.member, column.bars));
    }
    return nbr::AnswerOf(nbr::DesignMemberColumn(*column.member, column.barCost));
  }
  if (task == Task::Check) return nbr::AnswerOf(nbr::Check(column.input, column.bars));
  return nbr::AnswerOf(nbr::Design(column.input, column.barCost));
}

}  // namespace

std::variant<ColumnAnswer, ColumnRefused> AnswerColumn(Task task, const ParsedColumn& column,
                                                       const modRun::NumberFormat& format) {
  nbr::ColumnAnswer answer = Answer(task, column);
  std::optional<memorial::MemberData> member;
  if (column.member) member = memorial::MemberDataOf(*column.member);
  auto lines = modPrint::LinesOf(answer, format);
  // A text from LinesOf means a refusal. The core's answer is moved into the refusal so that a
  // memorial can still be written.
  if (auto* refusal = std::get_if<std::string>(&lines)) {
    const bool outside = OutsideTheStandard(answer);
    return ColumnRefused{std::move(*refusal), outside, std::move(answer), std::move(member)};
  }
  auto& said = std::get<modPrint::ValuesAndNotes>(lines);
  return ColumnAnswer{std::move(said.values), std::move(said.notes), std::move(answer),
                      std::move(member)};
}

std::optional<memorial::MemorialSection> MemorialOf(
    const std::variant<ColumnAnswer, ColumnRefused>& answer, std::string title,
    const nbr::ColumnInput& input) {
  if (const auto* refused = std::get_if<ColumnRefused>(&answer)) {
    // A refused column without a core refusal has only its text, so it gets no memorial section.
    if (!refused->refusal) return std::nullopt;
    return memorial::MemorialSection{std::move(title), input, *refused->refusal, refused->member};
  }
  const auto& answered = std::get<ColumnAnswer>(answer);
  return memorial::MemorialSection{std::move(title), input, answered.result, answered.member};
}

}  // namespace cli
