#pragma once

#include <string>
#include <vector>

#include "memorial/document.h"

namespace memorial {

// A part's blocks as plain text, one line per heading, sentence, table row, figure label
// and caption, in the order the pages show them. Table cells are joined by " | ".
std::vector<std::string> PartLines(const Part& part);

}  // namespace memorial
