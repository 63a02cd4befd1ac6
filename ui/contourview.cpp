/*
 * Paints a contour chart in a given number format, laid out again at the widget's current size on
 * every repaint. setChart stores both and schedules a repaint, and paintEvent fills white and
 * hands the laid-out drawing to the plot painter.
 */
#include "ui/contourview.h"

#include <QPainter>
#include <utility>

#include "memorial/plotpainter.h"
#include "plot/contourlayout.h"

namespace ui {

ContourView::ContourView(QWidget* parent) : QWidget(parent) {
  // Opaque because paintEvent fills the whole rect before drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ContourView::setChart(plot::ContourChart chart, modRun::NumberFormat format) {
  chart_ = std::move(chart);
  format_ = std::move(format);
  update();
}

plot::Drawing ContourView::drawing() const {
  return plot::LayOutContour(chart_, format_,
                             {static_cast<double>(width()), static_cast<double>(height())});
}

QSize ContourView::sizeHint() const { return {360, 360}; }

QSize ContourView::minimumSizeHint() const { return {100, 100}; }

void ContourView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  memorial::PaintPlot(painter, drawing(), QRectF(rect()));
}

}  // namespace ui
