#pragma once

#include <variant>

#include "nbr/code/check.h"
#include "nbr/code/column.h"
#include "nbr/code/design.h"
#include "nbr/member/membercolumn.h"

namespace nbr {

// What the core answers for one column: a section checked with given bars, designed, or
// refused before any calculation; or a column as a member checked, designed, or refused
// for its section's data or its slenderness. The memorial, the tool and the window all
// carry this one type.
using ColumnAnswer = std::variant<CheckResult, DesignResult, Refusal, MemberCheckResult,
                                  MemberDesignResult, MemberRefusals>;

// The answers of Check, Design, CheckMemberColumn and DesignMemberColumn, as they come.
ColumnAnswer AnswerOf(const std::variant<CheckResult, Refusal>& check);
ColumnAnswer AnswerOf(const std::variant<DesignResult, Refusal>& design);
ColumnAnswer AnswerOf(const std::variant<MemberCheckResult, MemberRefusals>& check);
ColumnAnswer AnswerOf(const std::variant<MemberDesignResult, MemberRefusals>& design);

// Refused before any calculation, as a section or as a member.
bool IsRefusal(const ColumnAnswer& answer);

// Checked or designed, and the bars meet every rule (a design found bars that do).
bool IsOk(const ColumnAnswer& answer);

}  // namespace nbr
