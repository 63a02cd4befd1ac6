#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "tests/uiplot/shape.h"

namespace plottest {

// The shapes of an SVG document as the SVG writer writes them (line, polyline, rect,
// circle, text), in document order and user units. Texts carry their anchor point
// only; a text with a stroke is an outlined text. Empty with `error` set when the
// document is not well formed or holds an element the writer never writes.
std::vector<Shape> ShapesOfSvg(const QByteArray& svg, QString* error);

}  // namespace plottest
