#pragma once

#include <string>

#include "calc/numberformat.h"

namespace modRun {

// A number as a person reads it in a sentence: four significant digits, never fewer than
// its integer digits, no trailing zeros, the locale's decimal separator. 9674.69 gives
// "9675", 650.34 gives "650,3", 8.0425 gives "8,043", 0.00207052 gives "0,002071".
std::string FormatReadable(double value, const NumberFormat& format);

}  // namespace modRun
