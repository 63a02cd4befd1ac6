#pragma once

#include <cstddef>

#include "memorial/document.h"
#include "memorial/memorial.h"

namespace memorial {

// A column as a member: the section with its bars, the materials, the forces and lengths,
// the method, the bars chosen (a design), a chapter per direction "Efeitos de segunda
// ordem", the situations, the Mx–My contour with the minimum envelope, the rules, the
// warnings and the conclusion read from the outcomes; for a refusal, the data as given
// and why. `section.result` holds a member's alternative.
Part MemberPart(const MemorialSection& section, const MemorialHeader& header, std::size_t index,
                std::size_t count);

}  // namespace memorial
