#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "memorial/primitives.h"

namespace memorial {

// The text broken at spaces into lines no wider than `width`, never between a number and
// its unit, nor around "=", "≤" and "≥", nor after "NBR" and "φ"; a word wider than a whole line is
// broken between its characters. At most `most` lines: the text past them is not read,
// so a header that shows three lines of a long name costs three lines. Never returns no
// lines. The time grows with the text's length times a line's, never with the square of
// the text or of a word.
std::vector<std::string> WrapText(const std::string& text, double size, bool bold, double width,
                                  const TextWidth& measure,
                                  std::size_t most = std::numeric_limits<std::size_t>::max());

// The pieces WrapText keeps on one line when it can: the words, each with those that
// must not be parted from it.
std::vector<std::string> KeptTogether(const std::string& text);

}  // namespace memorial
