/*
 * Sets a QPdfWriter up for A4 portrait pages in points with no margins, and paints each laid-out
 * page onto it. As WritePdf uses them, SetUpA4 runs before the painter is opened. PaintPage then
 * scales the painter from points to the writer's resolution and paints the page's drawing, then
 * each placed chart in its own box.
 */
#include "memorial/pdfpages.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>

#include "memorial/plotpainter.h"

namespace memorial {

void SetUpA4(QPdfWriter& writer, const std::string& title, const std::string& creator) {
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  writer.setTitle(QString::fromStdString(title));
  writer.setCreator(QString::fromStdString(creator));
}

void PaintPage(QPainter& painter, QPdfWriter& writer, const Page& page, bool first) {
  if (!first) writer.newPage();
  // From points to the writer's pixels, so everything below is drawn in points.
  const qreal scale = writer.resolution() / 72.0;
  painter.save();
  painter.scale(scale, scale);
  PaintPlot(painter, page.drawing, QRectF(0, 0, page.drawing.width, page.drawing.height));
  for (const PlacedPlot& plot : page.plots) {
    PaintPlot(painter, plot.drawing, QRectF(plot.x, plot.y, plot.width, plot.height));
  }
  // Restoring undoes the scale, so the next page's scale is not multiplied onto this one's.
  painter.restore();
}

}  // namespace memorial
