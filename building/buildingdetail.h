#pragma once

#include <vector>

#include "building/buildingdesign.h"
#include "detailing/pilardetail.h"

namespace building {

// The bars of every pilar along its height, from its design: each designed lance's layout,
// φ, stirrups, ties, cover, materials and the kind of the lap at its base; a lance that
// failed or was refused has no bars. Each detail keeps the inputs it was made from
// (detailing::PilarDetail::input), built here alone, for the drawings and the memorial.
std::vector<detailing::PilarDetail> DetailBuilding(const Building& building,
                                                   const std::vector<PilarResult>& results);

}  // namespace building
