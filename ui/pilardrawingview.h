#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>

#include "cad/bounds.h"
#include "cad/primitives.h"
#include "memorial/drawingpainter.h"

namespace ui {

// A pilar's drawing (cad primitives, model cm) painted as on paper, fitted to the view;
// the wheel or Ctrl+= and Ctrl+- zoom, Ctrl+0 or a double click fit it again, a drag pans.
class PilarDrawingView : public QWidget {
 public:
  explicit PilarDrawingView(QWidget* parent = nullptr);

  // Shows `drawing`, fitted.
  void setDrawing(cad::Drawing drawing);
  // Shows `message` where the drawing would be, and no drawing.
  void setMessage(const QString& message);

  const cad::Drawing& drawing() const { return drawing_; }
  const QString& message() const { return message_; }
  // 1 when the whole drawing fits the view.
  double zoom() const { return zoom_; }
  // What the last paint painted.
  memorial::PaintedCount painted() const { return painted_; }

  // Zooms by `factor`, the model point under `about` (in the view) staying there.
  void zoomBy(double factor, QPointF about);
  void fit();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Device pixels to a model cm at the current zoom.
  double pixelsPerCm() const;
  QPointF toView(cad::Point p) const;

  cad::Drawing drawing_;
  std::optional<cad::Box> box_;
  QString message_;
  double zoom_ = 1;
  cad::Point centre_;  // the model point at the view's centre
  std::optional<QPointF> dragFrom_;
  memorial::PaintedCount painted_;
};

}  // namespace ui
