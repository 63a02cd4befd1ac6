#pragma once

#include <QImage>

namespace ui {

// The program's four-colour icon, drawn on a 32 x 32 grid and scaled up by whole pixels
// (nearest neighbour) to `size`, so the 32 px version is exact and larger ones stay crisp.
QImage AppIconImage(int size = 32);

}  // namespace ui
