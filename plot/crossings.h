#pragma once

#include <cstddef>
#include <vector>

#include "plot/drawing.h"

namespace plot {

// A rectangle on the page, y downwards.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Whether the straight piece from `a` to `b` passes through `box`, touching included.
bool Crosses(Point a, Point b, const Box& box);

// How many pieces of `path`, a polyline, pass through `box`.
std::size_t CrossingsOf(const std::vector<Point>& path, const Box& box);

}  // namespace plot
