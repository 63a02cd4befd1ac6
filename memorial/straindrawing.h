#pragma once

#include "memorial/document.h"
#include "memorial/primitives.h"

namespace memorial {

// Draws the strains of a plane over the section's depth in a box `width` × `height` from
// `topLeft`: the zero line, the plane hatched (shortening to the right), the bars and
// fibres marked and labelled in a column on the right, and the neutral axis. Returns the
// height used; 0 when there is nothing to draw.
double DrawStrains(Sketch& sketch, const StrainFigure& figure, plot::Point topLeft, double width,
                   double height, const TextWidth& measure);

}  // namespace memorial
