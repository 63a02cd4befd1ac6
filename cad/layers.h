#pragma once

#include <string_view>

#include "cad/primitives.h"

namespace cad {

// "PIL-FORMA", "PIL-ARMADURA", …
std::string_view LayerName(Layer layer);

// The layer's colour by the AutoCAD Colour Index, as CAD programs show it on a dark screen.
int LayerColour(Layer layer);

// The scales of a column's detail: its sections, its elevation and bar list.
inline constexpr double kSectionScale = 25;
inline constexpr double kElevationScale = 50;

// Texts are 2,5 mm high on paper: at 1:n, 0,25·n cm in model space (6,25 cm at 1:25).
inline constexpr double kPaperTextMm = 2.5;
inline double TextHeight(double scale) { return kPaperTextMm / 10 * scale; }

}  // namespace cad
