#pragma once

#include <string>

#include "calc/numberformat.h"

namespace modRun {

// The significant digits of a number in a sentence.
inline constexpr int kReadableDigits = 4;

// A number as a person reads it in a sentence: `digits` significant digits (four unless
// a comparison needs more), never fewer than its integer digits, no trailing zeros, the
// locale's decimal separator. 9674.69 gives "9675", 650.34 gives "650,3", 8.0425 gives
// "8,043", 0.00207052 gives "0,002071". Sizes no column has, below a millionth or from
// 10¹⁵ up, are written with a power of ten, as the tool reads them: 4.94e-324 gives
// "4,941e-324", 1e308 gives "1e308"; a tiny number never reads as 0.
std::string FormatReadable(double value, const NumberFormat& format, int digits = kReadableDigits);

}  // namespace modRun
