#pragma once

#include <string>

#include "calc/numberformat.h"

namespace modRun {

// The shortest text that reads back to exactly this value (std::to_chars), with the
// locale's decimal separator: 39.19 stays "39,19", not "39,1899986".
std::string FormatShortest(float value, const NumberFormat& format);
std::string FormatShortest(double value, const NumberFormat& format);

}  // namespace modRun
