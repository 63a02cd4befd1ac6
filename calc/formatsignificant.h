#pragma once

#include <string>

#include "calc/numberformat.h"

namespace modRun {

// Formats a float with up to 7 significant digits, the float's own precision, so a
// stored 10.7 reads "10,7" rather than "10,69999981". Always positional (1e7 gives
// "10000000", never an exponent), the locale's decimal separator, no digit grouping,
// no trailing fractional zeros.
std::string FormatSignificant(float value, const NumberFormat& format);

}  // namespace modRun
