#pragma once

#include <QWidget>
#include <optional>

#include "memorial/document.h"
#include "plot/drawing.h"

namespace ui {

// The section to scale with every bar and its stirrup, the memorial's own drawing
// (memorial/sectiondrawing.h) fitted to the widget on white like paper; a line saying
// why when there is no section to draw.
class SectionView : public QWidget {
 public:
  explicit SectionView(QWidget* parent = nullptr);

  void setFigure(std::optional<memorial::SectionFigure> figure);
  const std::optional<memorial::SectionFigure>& figure() const { return figure_; }

  // The figure drawn, in points; empty without a figure.
  plot::Drawing drawing() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<memorial::SectionFigure> figure_;
};

}  // namespace ui
