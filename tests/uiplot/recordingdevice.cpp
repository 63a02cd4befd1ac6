/*
 * Implements the recording paint engine and its device. QPainter reports pen, brush and transform
 * changes through updateState before it draws, and each draw call becomes a Shape whose points,
 * widths and font size are mapped into device units through the current transform. The device
 * reports its size and a fixed 96 dpi, which QPainter uses to set up painting.
 */
#include "tests/uiplot/recordingdevice.h"

#include <QPainterPath>
#include <QtMath>

namespace plottest {

// QPainter sends only the parts that changed, so each stored value holds until its flag appears
// again.
void RecordingEngine::updateState(const QPaintEngineState& state) {
  if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
  if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
}

// The transform's uniform scale (it may also turn, for upright text).
qreal RecordingEngine::scale() const { return qSqrt(qAbs(transform_.determinant())); }

// Qt dash lengths are in pen widths. For a pen of width 2 at scale 1.5, a dash of 3 is recorded as
// 9 device units.
Shape RecordingEngine::styled(Shape::Kind kind) const {
  Shape shape;
  shape.kind = kind;
  shape.stroked = pen_.style() != Qt::NoPen;
  if (shape.stroked) {
    shape.strokeColour = pen_.color();
    shape.strokeWidth = pen_.widthF() * scale();
    if (pen_.style() == Qt::CustomDashLine) {
      for (const qreal length : pen_.dashPattern()) {
        shape.dash << length * pen_.widthF() * scale();
      }
    }
  }
  shape.filled = brush_.style() != Qt::NoBrush;
  if (shape.filled) shape.fillColour = brush_.color();
  return shape;
}

void RecordingEngine::drawLines(const QLineF* lines, int count) {
  for (int i = 0; i < count; ++i) {
    Shape shape = styled(Shape::Kind::Line);
    shape.filled = false;  // a line has no inside, whatever the brush
    shape.points << transform_.map(lines[i].p1()) << transform_.map(lines[i].p2());
    shapes.push_back(shape);
  }
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  // The renderer is expected to draw only open polylines; any filled polygon is counted as
  // unexpected and not recorded.
  if (mode != PolylineMode) {
    ++unexpected;
    return;
  }
  Shape shape = styled(Shape::Kind::Polyline);
  shape.filled = false;
  for (int i = 0; i < count; ++i) shape.points << transform_.map(points[i]);
  shapes.push_back(shape);
}

void RecordingEngine::drawRects(const QRectF* rects, int count) {
  for (int i = 0; i < count; ++i) {
    Shape shape = styled(Shape::Kind::Rect);
    // mapRect returns the bounding box of the mapped rectangle, so its two corners are the
    // axis-aligned extremes.
    const QRectF mapped = transform_.mapRect(rects[i]);
    shape.points << mapped.topLeft() << mapped.bottomRight();
    shapes.push_back(shape);
  }
}

void RecordingEngine::drawEllipse(const QRectF& rect) {
  Shape shape = styled(Shape::Kind::Circle);
  const QRectF mapped = transform_.mapRect(rect);
  shape.points << mapped.center();
  shape.radius = mapped.width() / 2;
  // The radius comes from the width alone; an ellipse that is not round is recorded but also
  // counted as unexpected.
  if (!qFuzzyCompare(mapped.width(), mapped.height())) ++unexpected;
  shapes.push_back(shape);
}

void RecordingEngine::drawTextItem(const QPointF& at, const QTextItem& item) {
  Shape shape;
  shape.kind = Shape::Kind::Text;
  shape.filled = true;
  shape.fillColour = pen_.color();  // text is drawn in the pen's colour
  const QPointF start = transform_.map(at);
  const QPointF end = transform_.map(at + QPointF(item.width(), 0));
  shape.points << start << end;
  shape.text = item.text();
  shape.fontSize = item.font().pixelSize() * scale();
  shape.bold = item.font().bold();
  // Upright means the baseline runs straight up on the device. For example, start (10, 200) and
  // end (10, 150) read from bottom to top.
  shape.upright = end.y() < start.y() && qAbs(end.x() - start.x()) < 1e-6;
  // QPainter hands over a line of mixed scripts ("ρ" among Latin) one run at a time;
  // a run that starts where the last one ended continues it.
  if (!shapes.empty()) {
    Shape& last = shapes.back();
    // A run joins the previous one only when it begins within 0.01 device units of where that run
    // ended, with the same size, weight, colour and direction.
    if (last.kind == Shape::Kind::Text && QLineF(last.points.at(1), start).length() < 0.01 &&
        last.fontSize == shape.fontSize && last.bold == shape.bold &&
        last.fillColour == shape.fillColour && last.upright == shape.upright) {
      last.text += shape.text;
      last.points[1] = end;
      return;
    }
  }
  shapes.push_back(shape);
}

void RecordingEngine::drawPath(const QPainterPath& path) {
  // Paths are recorded only by their mapped bounding box, with the style taken from the current
  // pen and brush.
  Shape shape = styled(Shape::Kind::OutlinedText);
  shape.bounds = transform_.mapRect(path.boundingRect());
  shapes.push_back(shape);
}

// Millimetres are derived from the pixel size at 96 dpi; a width of 1060 gives round(280.46) =
// 280.
int RecordingDevice::metric(PaintDeviceMetric metric) const {
  constexpr int kDpi = 96;
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      return qRound(size_.width() * 25.4 / kDpi);
    case PdmHeightMM:
      return qRound(size_.height() * 25.4 / kDpi);
    case PdmNumColors:
      return 0x7FFFFFFF;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return kDpi;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return qRound(devicePixelRatioFScale());
  }
  return QPaintDevice::metric(metric);
}

}  // namespace plottest
