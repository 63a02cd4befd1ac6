#pragma once

#include <optional>
#include <string_view>

#include "calc/numberformat.h"

namespace modRun {

// Reads a number typed in the user's notation: blanks around it, an optional sign,
// integer digits with optional group separators between them, an optional decimal
// separator and fraction, an optional exponent (E, sign, digits). Rounds correctly to
// float. Empty text, anything else, and magnitudes beyond float give nullopt; values
// too small for float become zero.
std::optional<float> ParseSingle(std::string_view text, const NumberFormat& format);

}  // namespace modRun
