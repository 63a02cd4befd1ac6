#pragma once

#include <functional>
#include <string>

#include "nbr/capacity.h"
#include "nbr/design.h"
#include "nbr/findings.h"
#include "nbr/refusal.h"

namespace nbr {

// Writes a number the way the reader expects it (the window's or the tool's locale, or a
// PDF memorial's); the texts below never format numbers themselves.
using NumberFormatter = std::function<std::string(double)>;

// Portuguese texts for the user, each naming the field or rule, the value and the limit.
std::string RefusalText(const Refusal& refusal, const NumberFormatter& number);
std::string FailedRuleText(const FailedRule& failed, const NumberFormatter& number);
std::string WarningText(const Warning& warning, const NumberFormatter& number);
std::string ShortfallText(const DesignShortfall& shortfall, const NumberFormatter& number);
std::string OutsideRangeText(const ForceOutsideRange& outside, const NumberFormatter& number);

}  // namespace nbr
