/*
 * Wraps each core function's two-way answer in the one ColumnAnswer variant, and asks of it
 * whether the column was refused and whether its bars pass.
 */
#include "nbr/member/columnanswer.h"

namespace nbr {
namespace {

// Either alternative of a core function's answer, as the column's answer.
template <typename Result, typename Refused>
ColumnAnswer FromEither(const std::variant<Result, Refused>& either) {
  // The alternative held is copied into the wider variant; each of the four pairs below maps onto
  // its own two alternatives.
  if (const auto* result = std::get_if<Result>(&either)) return *result;
  return std::get<Refused>(either);
}

}  // namespace

ColumnAnswer AnswerOf(const std::variant<CheckResult, Refusal>& check) { return FromEither(check); }

ColumnAnswer AnswerOf(const std::variant<DesignResult, Refusal>& design) {
  return FromEither(design);
}

ColumnAnswer AnswerOf(const std::variant<MemberCheckResult, MemberRefusals>& check) {
  return FromEither(check);
}

ColumnAnswer AnswerOf(const std::variant<MemberDesignResult, MemberRefusals>& design) {
  return FromEither(design);
}

bool IsRefusal(const ColumnAnswer& answer) {
  return std::holds_alternative<Refusal>(answer) || std::holds_alternative<MemberRefusals>(answer);
}

bool IsOk(const ColumnAnswer& answer) {
  if (const auto* check = std::get_if<CheckResult>(&answer)) return check->ok;
  if (const auto* design = std::get_if<DesignResult>(&answer)) return design->ok;
  if (const auto* check = std::get_if<MemberCheckResult>(&answer)) return check->ok;
  if (const auto* design = std::get_if<MemberDesignResult>(&answer)) return design->ok;
  // Both kinds of refusal fall through to false, so a refused column never counts as ok.
  return false;
}

}  // namespace nbr
