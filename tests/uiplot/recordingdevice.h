#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSize>
#include <QTransform>
#include <vector>

#include "tests/uiplot/shape.h"

namespace plottest {

// A paint engine that draws nothing and records what QPainter hands it: lines,
// polylines, rectangles, ellipses, texts and paths, in device coordinates. It claims
// every feature, so QPainter passes each primitive through as it is.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override;

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;
  void drawLines(const QLineF* lines, int count) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawRects(const QRectF* rects, int count) override;
  void drawEllipse(const QRectF& rect) override;
  void drawTextItem(const QPointF& at, const QTextItem& item) override;
  void drawPath(const QPainterPath& path) override;
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++unexpected; }

  std::vector<Shape> shapes;
  int unexpected = 0;  // calls the renderer should never make

 private:
  Shape styled(Shape::Kind kind) const;
  qreal scale() const;

  QTransform transform_;
  QPen pen_;
  QBrush brush_;
};

// A paint device of a given size whose painting is only recorded.
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Shape>& shapes() const { return engine_.shapes; }
  int unexpected() const { return engine_.unexpected; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  mutable RecordingEngine engine_;
};

}  // namespace plottest
