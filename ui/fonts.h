#pragma once

#include <QFont>

namespace ui {

// Labels: Consolas, or where it is missing the system's monospace family narrowed to
// Consolas' width, so the captions still fit the boxes laid out for it.
QFont LabelFont(qreal pointSize);

// Fields: MS Sans Serif 12 pt, or where it is missing the system's sans-serif family.
QFont FieldFont();

}  // namespace ui
