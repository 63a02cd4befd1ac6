/*
 * Chooses between two shades per mark from the window colour's lightness; the final return covers
 * a value outside the three handled marks.
 */
#include "ui/statuscolours.h"

namespace ui {

QColor MarkColour(Mark mark, const QPalette& palette) {
  const bool dark = palette.color(QPalette::Window).lightness() < 128;
  switch (mark) {
    case Mark::Met:
      return dark ? QColor(0x7C, 0xD9, 0x7C) : QColor(0x1B, 0x7A, 0x2E);
    case Mark::Failed:
      return dark ? QColor(0xFF, 0x80, 0x80) : QColor(0xC6, 0x28, 0x28);
    case Mark::Warning:
      return dark ? QColor(0xF2, 0xC0, 0x4C) : QColor(0x85, 0x54, 0x00);
  }
  return palette.color(QPalette::WindowText);
}

}  // namespace ui
