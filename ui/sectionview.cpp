/*
 * Draws a memorial section figure into a plot::Drawing and scales it to the widget. drawing() has
 * memorial::DrawSection lay the figure out within kRoom through a Sketch over the drawing's
 * primitives; paintEvent fills white and paints that drawing over the whole rect.
 */
#include "ui/sectionview.h"

#include <QPainter>
#include <utility>

#include "memorial/plotpainter.h"
#include "memorial/sectiondrawing.h"
#include "plot/textwidth.h"

namespace ui {
namespace {

// The room the drawing is laid out in, in points; the widget then scales it to fit.
constexpr memorial::Extent kRoom{300, 300};

}  // namespace

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SectionView::setFigure(std::optional<memorial::SectionFigure> figure) {
  figure_ = std::move(figure);
  update();
}

plot::Drawing SectionView::drawing() const {
  plot::Drawing drawing;
  if (!figure_) return drawing;
  // The sketch appends its primitives to drawing.primitives.
  memorial::Sketch sketch(drawing.primitives);
  const memorial::Extent used = memorial::DrawSection(
      sketch, *figure_, {6, 6}, kRoom, [](std::string_view text, double size, bool bold) {
        // Text widths are estimated rather than measured, so the layout does not depend on the
        // widget's font.
        return plot::EstimatedTextWidth(text, size, bold);
      });
  drawing.width = used.width + 12;
  drawing.height = used.height + 12;
  return drawing;
}

QSize SectionView::sizeHint() const { return {260, 260}; }

QSize SectionView::minimumSizeHint() const { return {80, 80}; }

void SectionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const plot::Drawing shown = drawing();
  // Without a figure there are no primitives, and the view stays plain white.
  if (shown.primitives.empty()) return;
  memorial::PaintPlot(painter, shown, QRectF(rect()));
}

}  // namespace ui
