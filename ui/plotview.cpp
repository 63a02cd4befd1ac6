/*
 * Paints a chart by laying it out afresh at the widget's size on every paint. setChart stores the
 * chart and number format, names the widget for accessibility by the title and schedules a
 * repaint; paintEvent fills white and hands drawing() to PaintPlot over the whole rect.
 */
#include "ui/plotview.h"

#include <QPainter>
#include <utility>

#include "memorial/plotpainter.h"
#include "plot/layout.h"

namespace ui {

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted, white first; nothing of the palette shows through.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlotView::setChart(plot::Chart chart, modRun::NumberFormat format) {
  chart_ = std::move(chart);
  format_ = std::move(format);
  setAccessibleName(QString::fromStdString(chart_.title));
  update();
}

plot::Drawing PlotView::drawing() const {
  // Laid out in logical pixels, so drawing() gives callers the same layout paintEvent paints.
  return plot::LayOut(chart_, format_,
                      {static_cast<double>(width()), static_cast<double>(height())});
}

QSize PlotView::sizeHint() const { return {800, 600}; }

QSize PlotView::minimumSizeHint() const { return {320, 240}; }

void PlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  memorial::PaintPlot(painter, drawing(), QRectF(rect()));
}

}  // namespace ui
