#pragma once

#include <QFont>

#include "memorial/primitives.h"

class QPaintDevice;

namespace memorial {

// The font texts are drawn in: the plot's sans-serif families by preference, at a whole
// pixel size of the painter's coordinates.
QFont PlotFont(double size, bool bold);

// Text widths in that font as `device` sets it (the PDF writer, for the memorial's
// layout). Needs a QGuiApplication.
TextWidth TextWidthOn(const QPaintDevice* device);

}  // namespace memorial
