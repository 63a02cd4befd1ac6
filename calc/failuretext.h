#pragma once

#include <string>

#include "calc/calculate.h"
#include "calc/numberformat.h"

namespace modRun {

// What went wrong, in Portuguese, naming the field, the value and the rule, for the
// command-line tool and its tables (the window shows its two fixed messages instead).
// One line without the column separators ";" and tab.
std::string DescribeFailure(const Failure& failure, const NumberFormat& format);

}  // namespace modRun
