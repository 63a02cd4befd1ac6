#pragma once

// The answer lines of a column as a member, in the tool's `name: value` form: the
// section's values (as `check` and `design` print them, without util and verdict), then
// the member's, from lambda_x to verdict. The window's column dialog copies this text.

#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/member/membercolumn.h"
#include "report/answerlines.h"

namespace modPrint {

std::vector<NamedValue> MemberCheckValues(const nbr::MemberCheckResult& answer,
                                          const modRun::NumberFormat& format);
std::vector<NamedValue> MemberDesignValues(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format);

// The failed rules and situations, the envelope's notes on its second order, the ties and
// the warnings; for a design without bars, why.
std::vector<std::string> MemberCheckNotes(const nbr::MemberCheckResult& answer,
                                          const modRun::NumberFormat& format);
std::vector<std::string> MemberDesignNotes(const nbr::MemberDesignResult& design,
                                           const modRun::NumberFormat& format);

// Why a member was refused, in one line.
std::string MemberRefusalLine(const nbr::MemberRefusals& refusal,
                              const modRun::NumberFormat& format);

}  // namespace modPrint
