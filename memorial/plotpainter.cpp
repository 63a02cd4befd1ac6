#include "memorial/plotpainter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <variant>

#include "memorial/plotfont.h"

namespace memorial {
namespace {

QColor ColourOf(plot::Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// SVG's line ends and joins: lines end flat and join mitred; polylines go round.
QPen PenOf(const plot::Stroke& stroke, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
  QPen pen(ColourOf(stroke.colour), stroke.width, Qt::SolidLine, cap, join);
  if (!stroke.dash.empty() && stroke.width > 0) {
    // Qt counts dashes in pen widths and needs pairs; SVG repeats an odd list.
    QList<qreal> pattern;
    const int repeats = stroke.dash.size() % 2 == 0 ? 1 : 2;
    for (int r = 0; r < repeats; ++r) {
      for (const double length : stroke.dash) pattern << length / stroke.width;
    }
    pen.setDashPattern(pattern);
  }
  return pen;
}

struct PrimitivePainter {
  QPainter& painter;

  void operator()(const plot::Line& line) const {
    painter.setPen(PenOf(line.stroke, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
  }

  void operator()(const plot::Polyline& polyline) const {
    QPolygonF points;
    for (const plot::Point& p : polyline.points) points << QPointF(p.x, p.y);
    painter.setPen(PenOf(polyline.stroke, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
  }

  void operator()(const plot::Rect& rect) const {
    painter.setPen(rect.stroke ? PenOf(*rect.stroke, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    painter.setBrush(rect.fill ? QBrush(ColourOf(*rect.fill)) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(rect.topLeft.x, rect.topLeft.y, rect.width, rect.height));
  }

  void operator()(const plot::Circle& circle) const {
    painter.setPen(PenOf(circle.stroke, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(ColourOf(circle.fill));
    painter.drawEllipse(QPointF(circle.centre.x, circle.centre.y), circle.radius, circle.radius);
  }

  // The text is set from its anchor on the baseline, turned about it when upright. An
  // outlined text (a halo) is drawn as the outline of its glyphs, stroked and filled.
  void operator()(const plot::Text& text) const {
    const QFont font = PlotFont(text.size, text.bold);
    const QString content =
        QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
    // Most texts start at their anchor and need no measure.
    const qreal advance = text.anchor == plot::Anchor::Start
                              ? 0
                              : QFontMetricsF(font, painter.device()).horizontalAdvance(content);
    const qreal start = text.anchor == plot::Anchor::Start    ? 0
                        : text.anchor == plot::Anchor::Middle ? -advance / 2
                                                              : -advance;
    // Text across without a halo, most of a memorial, is drawn in place: saving, moving
    // and restoring the painter for each would write a graphics state into the PDF each
    // time, and the pages would take twice as long to write and compress.
    if (text.direction == plot::Direction::Across && !text.outline) {
      painter.setFont(font);
      painter.setPen(ColourOf(text.colour));
      painter.drawText(QPointF(text.at.x + start, text.at.y), content);
      return;
    }
    painter.save();
    painter.translate(text.at.x, text.at.y);
    if (text.direction == plot::Direction::Up) painter.rotate(-90);
    if (text.outline) {
      QPainterPath glyphs;
      glyphs.addText(start, 0, font, content);
      painter.setPen(PenOf(*text.outline, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(ColourOf(text.colour));
      painter.drawPath(glyphs);
    } else {
      painter.setFont(font);
      painter.setPen(ColourOf(text.colour));
      painter.drawText(QPointF(start, 0), content);
    }
    painter.restore();
  }
};

}  // namespace

void PaintPlot(QPainter& painter, const plot::Drawing& drawing, const QRectF& target) {
  if (drawing.width <= 0 || drawing.height <= 0 || target.isEmpty()) return;
  const qreal scale = std::min(target.width() / drawing.width, target.height() / drawing.height);
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.translate(target.center());
  painter.scale(scale, scale);
  painter.translate(-drawing.width / 2, -drawing.height / 2);
  for (const plot::Primitive& primitive : drawing.primitives) {
    std::visit(PrimitivePainter{painter}, primitive);
  }
  painter.restore();
}

}  // namespace memorial
