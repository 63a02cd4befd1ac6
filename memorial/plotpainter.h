#pragma once

#include <QRectF>

#include "plot/drawing.h"

class QPainter;

namespace memorial {

// Draws a laid-out plot (plot/layout.h) with QPainter: the same primitives the SVG
// writer draws, antialiased and as vectors, so one call serves a widget, an image at
// any device-pixel ratio and a PDF page. The drawing is scaled uniformly to fit
// `target` (in the painter's coordinates) and centred in it; the painter's state is
// left as it was.
void PaintPlot(QPainter& painter, const plot::Drawing& drawing, const QRectF& target);

}  // namespace memorial
