#pragma once

#include "memorial/document.h"
#include "memorial/primitives.h"

namespace memorial {

// The room a drawing takes, in points.
struct Extent {
  double width = 0;
  double height = 0;
};

// Draws the section to a usual scale in a box at most `room` large from `topLeft`, as in
// the building's plan: hx across and hy up, the axes x (to the right) and y (up) from the
// centroid with their names, every bar, the stirrup at its cover, hy on the left, d', d
// and hx below from the face at +x, c on the right (by their symbols alone where a span
// is too short for the value, which the list beside gives), and under a plane its
// compressed zone and neutral line: shaded from the face at +x when the plane compresses
// it (Mx alone), hatched when it is inclined. Returns the room used; none when the section
// cannot be drawn (sizes not positive).
Extent DrawSection(Sketch& sketch, const SectionFigure& figure, plot::Point topLeft, Extent room,
                   const TextWidth& measure);

}  // namespace memorial
