#pragma once

#include <vector>

#include "memorial/document.h"
#include "memorial/memorial.h"

namespace memorial {

// The first part of a memorial of several sections: one row each, in the document's
// order, with its dimensions, forces, capacity and verdict.
Part ListingPart(const std::vector<MemorialSection>& sections, const MemorialHeader& header);

}  // namespace memorial
