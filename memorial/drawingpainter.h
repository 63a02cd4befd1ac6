#pragma once

#include <QColor>
#include <QPointF>
#include <functional>

#include "cad/primitives.h"

class QPainter;

namespace memorial {

// Where a drawing's model goes on a device: `at` puts a model point (cm) on it, one model
// cm is `mmPerCm` mm of paper there, and one mm of paper `px` device pixels.
struct DeviceMap {
  std::function<QPointF(cad::Point)> at;
  double mmPerCm = 1;
  double px = 1;
};

// How many primitives of each kind were painted; texts too small to read are left out.
struct PaintedCount {
  int lines = 0;
  int polylines = 0;
  int circles = 0;
  int texts = 0;
};

// Paints the primitives in their layers' inks on white, bars filled; texts smaller than
// `smallestTextPx` device pixels are skipped.
PaintedCount PaintDrawing(QPainter& painter, const cad::Drawing& drawing, const DeviceMap& map,
                          double smallestTextPx = 0);

// One line of text `heightPx` device pixels high (the capitals) at `at`, aligned and turned
// as `t` says.
void PaintText(QPainter& painter, const cad::Text& t, QPointF at, double heightPx, QColor ink);

}  // namespace memorial
