#pragma once

#include <optional>
#include <string_view>

#include "cad/primitives.h"

namespace cad {

struct Box {
  Point min;
  Point max;
  double width() const { return max.x - min.x; }
  double height() const { return max.y - min.y; }
};

// A generous width of a line of text `height` cm high: CAD fonts and the sheets' sans-serif
// set a character in at most about 0,9 of the height.
double TextWidthOf(std::string_view utf8, double height);

// The box around every primitive, texts by their estimated width; none for an empty
// drawing.
std::optional<Box> BoundsOf(const Drawing& drawing);

// The box around both, either of which may be none.
std::optional<Box> Enclosing(const std::optional<Box>& a, const std::optional<Box>& b);

// Appends `part` moved by `offset`.
void Place(Drawing& into, const Drawing& part, Point offset);

// The drawing `factor` times larger about the origin, its texts and circles too.
Drawing Scaled(const Drawing& drawing, double factor);

}  // namespace cad
