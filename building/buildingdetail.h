#pragma once

#include <vector>

#include "building/buildingdesign.h"
#include "detailing/pilardetail.h"

namespace building {

// What the bars along the height need of one lance's design: its layout, φ, stirrups,
// ties, cover, materials and the kind of the lap at its base; a lance that failed or was
// refused comes without bars (designed false).
detailing::LanceDetailInput DetailInputOf(const Building& building, const Lance& lance,
                                          const LanceResult& result);

// The bars of every pilar along its height, from its design: each designed lance's layout,
// φ, stirrups, ties and the kind of the lap at its base; a lance that failed or was refused
// has no bars.
std::vector<detailing::PilarDetail> DetailBuilding(const Building& building,
                                                   const std::vector<PilarResult>& results);

}  // namespace building
