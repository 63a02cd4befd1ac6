#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"

namespace memorial {

// The rules that decide the verdict, each with its value, its limit and "atendida" or
// "não atendida", as the check found them.
Table VerdictRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format);

// The rules for the bars (18.4.2.1, 18.4.2.2): information that does not decide the
// verdict; what they find is also among the warnings.
Table DetailingRulesTable(const nbr::CheckResult& check, const modRun::NumberFormat& format);

// The warnings as bullets, in the core's words.
std::vector<Block> WarningBlocks(const std::vector<nbr::Warning>& warnings,
                                 const modRun::NumberFormat& format);

}  // namespace memorial
