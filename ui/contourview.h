#pragma once

#include <QWidget>

#include "calc/numberformat.h"
#include "plot/contourchart.h"
#include "plot/drawing.h"

namespace ui {

// The Mx–My contour chart, laid out afresh at the widget's size whenever it repaints, on
// white like paper; the design dialog and the column dialog both use it.
class ContourView : public QWidget {
 public:
  explicit ContourView(QWidget* parent = nullptr);

  void setChart(plot::ContourChart chart, modRun::NumberFormat format);
  const plot::ContourChart& chart() const { return chart_; }

  plot::Drawing drawing() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  plot::ContourChart chart_;
  modRun::NumberFormat format_;
};

}  // namespace ui
