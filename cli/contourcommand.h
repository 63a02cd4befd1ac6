#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace cli {

// talpex24-cli diagram --contour --nd N: the resisting contour (MRx, MRy) of the general
// section at Nd, as CSV (beta, MRx, MRy) and SVG.
int RunContour(const std::vector<std::string>& args, const CommandIo& io);

}  // namespace cli
