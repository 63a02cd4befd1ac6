#include "ui/appicon.h"

#include <QColor>
#include <algorithm>

namespace ui {

namespace {

constexpr int kGrid = 32;

// Concentric frames from the outside in: {first ring index, colour}.
QColor FrameColour(int ring) {
  if (ring == 0) return Qt::black;
  if (ring <= 3) return QColor(0xFF, 0xFF, 0x00);
  if (ring == 4) return Qt::black;
  return QColor(0xC0, 0xC0, 0xC0);  // rings 5 to 7
}

// The 16 x 16 black centre holds a grey disc 12 px across with its upper-left quarter
// cut away, and a red 2 x 2 square in the cut.
QColor CentreColour(int x, int y) {
  if ((x == 12 || x == 13) && (y == 12 || y == 13)) return QColor(0xFF, 0x00, 0x00);
  const double dx = x + 0.5 - kGrid / 2.0;
  const double dy = y + 0.5 - kGrid / 2.0;
  const bool inDisc = dx * dx + dy * dy <= 6.0 * 6.0;
  const bool inCut = dx < 0 && dy < 0;
  return inDisc && !inCut ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black);
}

}  // namespace

QImage AppIconImage(int size) {
  QImage grid(kGrid, kGrid, QImage::Format_RGB32);
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      const int ring = std::min(std::min(x, y), std::min(kGrid - 1 - x, kGrid - 1 - y));
      grid.setPixelColor(x, y, ring < 8 ? FrameColour(ring) : CentreColour(x, y));
    }
  }
  if (size == kGrid) return grid;
  return grid.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace ui
