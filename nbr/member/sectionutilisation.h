#pragma once

#include <functional>
#include <optional>

namespace nbr {

// The section's utilisation at the member's Nd (already with γn) under design moments
// (Mx, My) in kN·cm, by magnitude; `onEllipse` is true for the points of the minimum
// envelope, where the rectangular block's 0,9 factor applies even on the axes. nullopt
// when the section cannot resist Nd at all.
using SectionUtilisation =
    std::function<std::optional<double>(double Mx, double My, bool onEllipse)>;

}  // namespace nbr
