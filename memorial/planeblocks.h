#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"

namespace memorial {

// The ultimate strain plane with NRd = Nd: its domain and neutral axis, the strain
// diagram, the concrete and bar forces with their lever arms to mid-height, their sums
// NRd and MRd, and the utilisation. Without such a plane, why there is none.
std::vector<Block> PlaneBlocks(const nbr::CheckResult& check, const modRun::NumberFormat& format);

}  // namespace memorial
