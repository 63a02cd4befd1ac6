#pragma once

#include <optional>

namespace modRun {

// How much of the resisting moment a design moment uses: |Md| / MRd, stored as a float
// like every quantity of the calculation. A moment of either sign uses the section the
// same way. nullopt when MRd is zero or the ratio does not fit a float.
std::optional<float> Utilisation(float Md, float MRd);

}  // namespace modRun
