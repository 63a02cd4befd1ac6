#pragma once

#include <vector>

#include "detailing/pilardetail.h"
#include "memorial/csvtable.h"
#include "memorial/document.h"
#include "memorial/memorial.h"

namespace memorial {

// A pilar's bars along its height: for each lance the lap at its base with the bond and
// anchorage formulas and numbers, its starters' anchorage, the lengths of its bars and the
// counts of its stirrups and ties, from the detail and the inputs it was made from; then the
// pilar's bar list, `barRows` of `bars` as the file gives them.
Part PilarLapsPart(const detailing::PilarDetail& detail, const CsvTable& bars,
                   std::size_t firstBarRow, std::size_t barRows, const MemorialHeader& header);

}  // namespace memorial
