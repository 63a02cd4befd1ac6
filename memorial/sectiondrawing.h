#pragma once

#include "memorial/document.h"
#include "memorial/primitives.h"

namespace memorial {

// The room a drawing takes, in points.
struct Extent {
  double width = 0;
  double height = 0;
};

// Draws the section to a usual scale in a box at most `room` large from `topLeft`: the
// rectangle, the four bars at d' from the faces, the dimensions b, h, d and d' (by their
// symbols alone where a span is too short for the value, which the list beside gives),
// the compressed face (shaded down to the neutral axis when there is one), the bending
// axis and the scale. Returns the room used; none when the section cannot be drawn
// (sizes not positive).
Extent DrawSection(Sketch& sketch, const SectionFigure& figure, plot::Point topLeft, Extent room,
                   const TextWidth& measure);

}  // namespace memorial
