/*
 * Paints cad drawings with Qt: each primitive takes the colour and pen width of its layer, and
 * model points go through a DeviceMap to device pixels. Text is sized by the height of its
 * capitals, not by the font's pixel size. PaintDrawing sets the pen and brush afresh for every
 * primitive. PaintText saves and restores the painter around its own transform, so the caller's
 * state is left as it was.
 */
#include "memorial/drawingpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <type_traits>
#include <variant>

#include "memorial/plotfont.h"

namespace memorial {
namespace {

// Ink and pen width (mm) of each layer on white paper.
struct Ink {
  QColor colour;
  double width;
};
// Widths are mm of paper; PaintDrawing multiplies them by the map's px.
Ink InkOf(cad::Layer layer) {
  switch (layer) {
    case cad::Layer::Forma:
      return {QColor(0, 0, 0), 0.35};
    case cad::Layer::Armadura:
      return {QColor(0xB0, 0, 0), 0.35};
    case cad::Layer::Estribos:
      return {QColor(0, 0x70, 0x20), 0.25};
    case cad::Layer::Cotas:
      return {QColor(0x1F, 0x4E, 0x8C), 0.18};
    case cad::Layer::Texto:
    case cad::Layer::Tabela:
      return {QColor(0, 0, 0), 0.18};
  }
  // Reached only by a layer value that no case names.
  return {QColor(0, 0, 0), 0.18};
}

// The capitals' height of the sheets' font, as a share of its pixel size.
double CapRatio() {
  // Measured once at pixel size 100 and divided back, so the ratio does not depend on the size
  // asked for later.
  const QFontMetricsF metrics(PlotFont(100, false));
  return metrics.capHeight() / 100;
}

}  // namespace

void PaintText(QPainter& painter, const cad::Text& t, QPointF at, double heightPx, QColor ink) {
  const double ratio = CapRatio();
  // Dividing by the ratio makes the capitals heightPx tall: at a ratio of 0.7, capitals 7 px tall
  // need a 10 px font.
  QFont font = PlotFont(heightPx / ratio, false);
  const QFontMetricsF metrics(font);
  const QString text = QString::fromStdString(t.text);
  const double width = metrics.horizontalAdvance(text);
  const double cap = metrics.capHeight();
  double dx = 0;
  if (t.halign == cad::HAlign::Centre) dx = -width / 2;
  if (t.halign == cad::HAlign::Right) dx = -width;
  double dy = 0;
  // Baseline keeps dy 0, since drawText puts the baseline at the point; Bottom lifts the text by
  // the descent, and Middle and Top lower it by half or all of the cap height.
  if (t.valign == cad::VAlign::Bottom) dy = -metrics.descent();
  if (t.valign == cad::VAlign::Middle) dy = cap / 2;
  if (t.valign == cad::VAlign::Top) dy = cap;
  painter.save();
  painter.setFont(font);
  painter.setPen(ink);
  painter.translate(at);
  // Qt's y runs down and rotate turns clockwise on the page, so the minus makes a positive angle
  // turn the text counter-clockwise.
  painter.rotate(-t.angle);
  painter.drawText(QPointF(dx, dy), text);
  painter.restore();
}

PaintedCount PaintDrawing(QPainter& painter, const cad::Drawing& drawing, const DeviceMap& map,
                          double smallestTextPx) {
  PaintedCount count;
  const double px = map.px;
  for (const cad::Primitive& primitive : drawing.primitives) {
    std::visit(
        [&](const auto& p) {
          using T = std::decay_t<decltype(p)>;
          const Ink ink = InkOf(p.layer);
          QPen pen(ink.colour, ink.width * px);
          pen.setCapStyle(Qt::FlatCap);
          pen.setJoinStyle(Qt::MiterJoin);
          painter.setPen(pen);
          painter.setBrush(Qt::NoBrush);
          if constexpr (std::is_same_v<T, cad::Line>) {
            painter.drawLine(map.at(p.from), map.at(p.to));
            ++count.lines;
          } else if constexpr (std::is_same_v<T, cad::Polyline>) {
            QPolygonF polygon;
            for (const cad::Point& q : p.points) polygon << map.at(q);
            if (p.closed) {
              painter.drawPolygon(polygon);
            } else {
              painter.drawPolyline(polygon);
            }
            ++count.polylines;
          } else if constexpr (std::is_same_v<T, cad::Circle>) {
            // Bars filled, as drawn on paper.
            const double r = p.radius * map.mmPerCm * px;
            // Bars take a thin 0.1 mm outline and a fill in the layer's colour; the radius goes
            // from model cm to mm, then to pixels.
            pen.setWidthF(0.1 * px);
            painter.setPen(pen);
            painter.setBrush(ink.colour);
            painter.drawEllipse(map.at(p.centre), r, r);
            ++count.circles;
          } else {
            const double height = p.height * map.mmPerCm * px;
            // Text too small to read is skipped and not counted; the return ends only this
            // primitive's lambda call.
            if (height < smallestTextPx) return;
            PaintText(painter, p, map.at(p.at), height, ink.colour);
            ++count.texts;
          }
        },
        primitive);
  }
  return count;
}

}  // namespace memorial
