#pragma once

#include <optional>
#include <string>

#include "cad/primitives.h"

namespace cad {

// The drawing as a DXF R12 (AC1009) file, written by dxflib: units cm ($INSUNITS 5), the
// code page ANSI_1252, the extents of the drawing, every layer of the detail with its
// colour, texts in the STANDARD style. None when dxflib could not write it whole.
std::optional<std::string> DxfOf(const Drawing& drawing);

}  // namespace cad
