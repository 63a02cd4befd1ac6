#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace plottest {

// One drawn primitive in device coordinates, as the SVG document states it or as the
// QPainter renderer handed it to its paint engine, so that the two can be compared.
struct Shape {
  enum class Kind { Line, Polyline, Rect, Circle, Text, OutlinedText };
  Kind kind = Kind::Line;
  // Line: its ends; Polyline: its points; Rect: top left and bottom right; Circle: the
  // centre; Text: the start and the end of its baseline (SVG: the anchor point only).
  QList<QPointF> points;
  qreal radius = 0;
  bool stroked = false;
  QColor strokeColour;
  qreal strokeWidth = 0;
  QList<qreal> dash;  // lengths, not multiples of the width
  bool filled = false;
  QColor fillColour;
  // Texts.
  QString text;
  qreal fontSize = 0;
  bool bold = false;
  bool upright = false;
  QString anchor;  // SVG's text-anchor
  QRectF bounds;   // of an outlined text's glyphs, as painted
};

inline QString KindName(Shape::Kind kind) {
  static const char* const kNames[] = {"line",   "polyline", "rect",
                                       "circle", "text",     "outlined text"};
  return QString::fromLatin1(kNames[static_cast<int>(kind)]);
}

}  // namespace plottest
