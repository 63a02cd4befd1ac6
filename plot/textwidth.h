#pragma once

#include <string_view>

namespace plot {

// The width a line of UTF-8 text takes at em size `size`, by the advance widths of
// DejaVu Sans (the widest of the plot's fonts), so that texts placed by it do not run
// into each other in any of the fonts. The layout has no font engine: this is its
// only measure of text.
double EstimatedTextWidth(std::string_view text, double size, bool bold);

}  // namespace plot
