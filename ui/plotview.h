#pragma once

#include <QWidget>

#include "calc/numberformat.h"
#include "plot/chart.h"
#include "plot/drawing.h"

namespace ui {

// Shows an N-M chart, laid out afresh at the widget's own size whenever it repaints,
// so it stays sharp at any size and scale factor. The plot is white like paper under
// any palette; the window's diagram and the design dialog both use it.
class PlotView : public QWidget {
 public:
  explicit PlotView(QWidget* parent = nullptr);

  // Shows `chart`, its tick labels in `format`.
  void setChart(plot::Chart chart, modRun::NumberFormat format);
  const plot::Chart& chart() const { return chart_; }

  // The chart laid out at the widget's current size, as it is painted.
  plot::Drawing drawing() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  plot::Chart chart_;
  modRun::NumberFormat format_;
};

}  // namespace ui
