#pragma once

#include <string>

#include "calc/numberformat.h"

namespace modRun {

// The shortest text that reads back to exactly this value (std::to_chars), with the
// locale's decimal separator: 39.19 stays "39,19", not "39,1899986".
std::string FormatShortest(float value, const NumberFormat& format);
std::string FormatShortest(double value, const NumberFormat& format);

// The decimal a stored float was typed as: 10.7f is 10.7, not 10.6999998092651367. The
// double model reads the window's floats through it.
double DecimalOf(float value);

}  // namespace modRun
