#pragma once

#include <string>
#include <string_view>

#include "plot/drawing.h"

namespace plot {

// Text made safe for XML character data and attribute values.
std::string EscapeXml(std::string_view text);

// The drawing as a standalone SVG document of its size in user units: one element per
// primitive, in drawing order, classed by its role. Only what renderers agree on: a
// halo is an element of its own (no paint-order) and upright text is turned by a plain
// translate and rotate (no rotation about a point).
std::string SvgDocument(const Drawing& drawing);

}  // namespace plot
