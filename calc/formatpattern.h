#pragma once

#include <string>
#include <string_view>

#include "calc/numberformat.h"

namespace modRun {

// Formats a float by a digit pattern: "0" is a digit always shown, "#" a digit shown
// only where significant, "." the locale's decimal separator. No digit grouping;
// negatives get a leading minus. "0.#0" gives 0,80; "######0" gives 318 for 317.8.
std::string FormatPattern(float value, std::string_view pattern, const NumberFormat& format);

}  // namespace modRun
