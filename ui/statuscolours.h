#pragma once

#include <QColor>
#include <QPalette>

#include "ui/designsummary.h"

namespace ui {

// The colour of a mark (✓ green, ✗ red, ⚠ amber) on a palette's window background:
// darker shades on a light palette, lighter ones on a dark palette, so the marks and the
// bad-field frame stay readable under both.
QColor MarkColour(Mark mark, const QPalette& palette);

}  // namespace ui
