#pragma once

#include <QFont>

namespace memorial {

// The font texts are drawn in: the plot's sans-serif families by preference, at a whole
// pixel size of the painter's coordinates.
QFont PlotFont(double size, bool bold);

}  // namespace memorial
