#pragma once

#include <string>
#include <vector>

#include "memorial/primitives.h"

namespace memorial {

// The text broken at spaces into lines no wider than `width`, never between a number and
// its unit, nor around "=", "≤" and "≥", nor after "NBR" and "φ"; a word wider than a whole line is
// broken between its characters. Never returns no lines.
std::vector<std::string> WrapText(const std::string& text, double size, bool bold, double width,
                                  const TextWidth& measure);

}  // namespace memorial
