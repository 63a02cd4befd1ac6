/*
 * Turns a chart into the bytes of an SVG, PNG or PDF file and writes them to a path whose
 * extension picks the kind. SavePlotFile checks the extension with PlotFileKindOf, builds the
 * whole file with PlotFileBytes, then hands the bytes to modPrint::SaveBytes. SVG and PNG lay the
 * chart out on plot::kFilePage, while PDF lays it out on kPdfPage and scales it into the writer's
 * page. The builders share no state.
 */
#include "ui/plotfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>
#include <string_view>

#include "memorial/plotpainter.h"
#include "plot/layout.h"
#include "plot/svgwriter.h"
#include "report/savefile.h"

namespace ui {
namespace {

// The PNG has twice the page's units in pixels, and setting it as the device pixel ratio lets
// painting still use page units: a page 400.5 units wide gives qCeil(801) = 801 pixels.
constexpr qreal kPngPixelRatio = 2;
// A4 landscape at 96 units per inch, less 10 mm margins: the plot's texts come out at
// the sizes they have on screen.
constexpr plot::Size kPdfPage{1046, 718};

QByteArray Svg(const plot::Chart& chart, const modRun::NumberFormat& format) {
  return QByteArray::fromStdString(plot::SvgDocument(plot::LayOut(chart, format, plot::kFilePage)));
}

QByteArray Png(const plot::Chart& chart, const modRun::NumberFormat& format) {
  const plot::Drawing drawing = plot::LayOut(chart, format, plot::kFilePage);
  QImage image(qCeil(drawing.width * kPngPixelRatio), qCeil(drawing.height * kPngPixelRatio),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(kPngPixelRatio);
  // RGB32 has no alpha channel, so the image is filled white first and any area the plot leaves
  // unpainted comes out as white paper.
  image.fill(Qt::white);
  QPainter painter(&image);
  memorial::PaintPlot(painter, drawing, QRectF(0, 0, drawing.width, drawing.height));
  // The painter is ended before saving, so the image holds all of the painting.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray Pdf(const plot::Chart& chart, const modRun::NumberFormat& format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer and painter live in this inner block so that their destruction finishes the PDF
    // into `bytes` before they are returned.
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    writer.setTitle(QString::fromStdString(chart.title));
    writer.setCreator(QStringLiteral("TALPEX24"));
    QPainter painter(&writer);
    // The viewport is the page inside the margins in the writer's device units; PaintPlot scales
    // the kPdfPage layout into it.
    const QRectF page = painter.viewport();
    memorial::PaintPlot(painter, plot::LayOut(chart, format, kPdfPage), page);
  }
  return bytes;
}

}  // namespace

std::optional<PlotFileKind> PlotFileKindOf(const QString& path) {
  // suffix() is the text after the last dot, so "a.tar.SVG" gives "svg" after toLower; a name
  // without a dot gives an empty suffix and no kind.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return PlotFileKind::Svg;
  if (suffix == QLatin1String("png")) return PlotFileKind::Png;
  if (suffix == QLatin1String("pdf")) return PlotFileKind::Pdf;
  return std::nullopt;
}

QByteArray PlotFileBytes(const plot::Chart& chart, const modRun::NumberFormat& format,
                         PlotFileKind kind) {
  switch (kind) {
    case PlotFileKind::Svg:
      return Svg(chart, format);
    case PlotFileKind::Png:
      return Png(chart, format);
    case PlotFileKind::Pdf:
      return Pdf(chart, format);
  }
  // Reached only for a value outside the enum's three; the result is then an empty byte array.
  return {};
}

std::optional<QString> SavePlotFile(const QString& path, const plot::Chart& chart,
                                    const modRun::NumberFormat& format) {
  const std::optional<PlotFileKind> kind = PlotFileKindOf(path);
  // The message shows the path with the platform's own separators.
  if (!kind) {
    return QStringLiteral("O arquivo %1 não foi salvo: o nome deve terminar em .svg, .png ou .pdf")
        .arg(QDir::toNativeSeparators(path));
  }
  // The whole file is made in memory first, so a failure leaves no half-written file.
  const QByteArray bytes = PlotFileBytes(chart, format, *kind);
  // SaveBytes gives a problem text on failure and none on success; that text becomes the returned
  // message unchanged.
  const std::optional<std::string> problem = modPrint::SaveBytes(
      path.toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (problem) return QString::fromStdString(*problem);
  return std::nullopt;
}

}  // namespace ui
