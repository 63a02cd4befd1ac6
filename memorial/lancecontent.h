#pragma once

#include <optional>
#include <string>

#include "building/building.h"
#include "building/buildingdesign.h"
#include "detailing/pilardetail.h"
#include "memorial/document.h"
#include "memorial/memorial.h"

namespace memorial {

// One lance of a building: first every combination's forces and utilisation with the
// chosen bars, the governing one named; then the member memorial of that combination in
// full, as a single column's. A lance that found no bars shows the combination of the
// largest Nd, which led the search; a refused one the combination refused and why. Bars
// the detailing refused (`barsRefused`) are said before the member memorial: the lance
// does not hold as detailed, whatever its strength.
Part LancePart(const std::string& pilar, const std::string& floor, const building::Lance& lance,
               const building::LanceResult& result,
               const std::optional<detailing::DetailRefusal>& barsRefused,
               const MemorialHeader& header);

}  // namespace memorial
