/*
 * Checks memorial::PaintPlot three ways: against the SVG writer, as pixels at several device-pixel
 * ratios, and as PDF output. In the comparison test, a chart is laid out into a plot::Drawing, and
 * that one drawing goes both to plot::SvgDocument and to PaintPlot on a RecordingDevice.
 * ShapesOfSvg and the device's engine each turn their side into a list of Shapes in drawing order.
 * Placement maps each SVG coordinate into the painter's target, and Mismatch compares the two
 * lists pair by pair. The pixel and PDF tests paint onto a real QImage or QPdfWriter instead.
 */
#include "memorial/plotpainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "plot/layout.h"
#include "plot/svgwriter.h"
#include "tests/common/samplecharts.h"
#include "tests/uiplot/recordingdevice.h"
#include "tests/uiplot/svgshapes.h"

using plottest::Shape;

namespace {

using ChartMaker = std::function<plot::Chart()>;

plot::Chart Section() { return testdata::Section20x45Chart(testdata::kCommaFormat); }
plot::Chart TwoCurves() { return testdata::TwoCurveChart(testdata::kPointFormat); }
plot::Chart BothSigns() { return testdata::BothSignsChart(testdata::kCommaFormat); }

// Where a point of the drawing lands in `target`: scaled uniformly to fit and centred,
// as PaintPlot promises.
struct Placement {
  qreal scale;
  QPointF offset;

  // For an 800x600 drawing in target (0, 0, 1000, 600), scale = min(1.25, 1) = 1 and offset = (500
  // - 400, 300 - 300) = (100, 0), so the plot sits centred horizontally. For a 960x700 drawing in
  // (30, 20, 1440, 1050), scale is 1.5 and offset is (30, 20).
  Placement(const plot::Drawing& drawing, const QRectF& target)
      : scale(std::min(target.width() / drawing.width, target.height() / drawing.height)),
        offset(target.center() - scale * QPointF(drawing.width / 2, drawing.height / 2)) {}

  QPointF map(QPointF p) const { return offset + scale * p; }
};

QString Describe(const QPointF& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// What differs between a shape as the SVG states it and as QPainter was asked to draw
// it; empty when they agree to `tolerance` device units.
QString Mismatch(const Shape& svg, const Shape& painted, const Placement& place, qreal tolerance) {
  const auto near = [&](qreal a, qreal b) { return qAbs(a - b) <= tolerance; };
  const auto nearPoint = [&](QPointF a, QPointF b) {
    return near(a.x(), b.x()) && near(a.y(), b.y());
  };
  // Checks run in a fixed order (kind, stroke, fill, then geometry) and only the first difference
  // is reported.
  if (svg.kind != painted.kind) {
    return KindName(svg.kind) + QStringLiteral(" drawn as ") + KindName(painted.kind);
  }
  if (svg.stroked != painted.stroked) return QStringLiteral("stroke present in one only");
  if (svg.stroked) {
    if (svg.strokeColour != painted.strokeColour) return QStringLiteral("stroke colour");
    // SVG widths are in drawing units, so they are scaled here; the recorded width is already in
    // device units.
    if (!near(svg.strokeWidth * place.scale, painted.strokeWidth)) {
      return QStringLiteral("stroke width %1 vs %2")
          .arg(svg.strokeWidth * place.scale)
          .arg(painted.strokeWidth);
    }
    if (svg.dash.size() != painted.dash.size()) return QStringLiteral("dash pattern");
    for (qsizetype i = 0; i < svg.dash.size(); ++i) {
      if (!near(svg.dash[i] * place.scale, painted.dash[i])) return QStringLiteral("dash length");
    }
  }
  if (svg.filled != painted.filled) return QStringLiteral("fill present in one only");
  if (svg.filled && svg.fillColour != painted.fillColour) return QStringLiteral("fill colour");

  if (svg.kind == Shape::Kind::OutlinedText) {
    // The glyph outline must sit on the anchor: its baseline within the glyphs' height,
    // and its anchored side (start, middle or end) at the anchor, give or take the
    // stroke and the glyphs' side bearings.
    const QPointF at = place.map(svg.points.at(0));
    const QRectF& b = painted.bounds;
    const qreal side = svg.anchor == QLatin1String("start")    ? b.left()
                       : svg.anchor == QLatin1String("middle") ? b.center().x()
                                                               : b.right();
    // The baseline test uses strict inequalities, so an outline whose box only touches the
    // anchor's height fails.
    if (!(b.top() < at.y() && at.y() < b.bottom()) ||
        qAbs(side - at.x()) > painted.strokeWidth + 2 * place.scale) {
      return QStringLiteral("outline at ") + Describe(b.topLeft()) +
             QStringLiteral(" for anchor ") + Describe(at);
    }
    return {};
  }
  if (svg.kind == Shape::Kind::Text) {
    if (svg.text != painted.text)
      return QStringLiteral("text \"%1\" vs \"%2\"").arg(svg.text, painted.text);
    if (!near(svg.fontSize * place.scale, painted.fontSize)) return QStringLiteral("font size");
    if (svg.bold != painted.bold) return QStringLiteral("weight");
    if (svg.upright != painted.upright) return QStringLiteral("direction");
    // Painted text carries its baseline start and end. With start (100, 50) and end (160, 50), a
    // middle anchor is taken as (130, 50).
    const QPointF start = painted.points.at(0), end = painted.points.at(1);
    const QPointF anchor = svg.anchor == QLatin1String("start")    ? start
                           : svg.anchor == QLatin1String("middle") ? (start + end) / 2
                                                                   : end;
    const QPointF expected = place.map(svg.points.at(0));
    if (!nearPoint(anchor, expected)) {
      return QStringLiteral("anchor ") + Describe(anchor) + QStringLiteral(" vs ") +
             Describe(expected);
    }
    return {};
  }
  // Lines, polylines, rectangles and circles are compared point by point in order; a rectangle has
  // its two corners and a circle its centre.
  if (svg.points.size() != painted.points.size()) {
    return QStringLiteral("%1 points vs %2").arg(svg.points.size()).arg(painted.points.size());
  }
  for (qsizetype i = 0; i < svg.points.size(); ++i) {
    const QPointF expected = place.map(svg.points[i]);
    if (!nearPoint(expected, painted.points[i])) {
      return QStringLiteral("point %1 at ").arg(i) + Describe(painted.points[i]) +
             QStringLiteral(" vs ") + Describe(expected);
    }
  }
  // Radius is scaled from drawing units like the stroke width.
  if (!near(svg.radius * place.scale, painted.radius)) return QStringLiteral("radius");
  return {};
}

// Largest per-channel difference, from 0 to 255, with alpha ignored. For example, (0xC0, 0, 0)
// against (0xBA, 3, 0) gives 6.
int ColourDistance(const QColor& a, const QColor& b) {
  return std::max(
      {qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())});
}

}  // namespace

// Needed so QTest::addColumn and QFETCH can carry a std::function.
Q_DECLARE_METATYPE(ChartMaker)

class PlotPainterTest : public QObject {
  Q_OBJECT

 private slots:
  // One description drawn by both writers gives the same geometry: every primitive the
  // SVG states is what QPainter is asked to draw, in the same order and place.
  void drawsTheSameGeometryAsTheSvg_data() {
    QTest::addColumn<ChartMaker>("chart");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QRectF>("target");
    QTest::newRow("section at its own size")
        << ChartMaker(Section) << QSizeF(960, 700) << QRectF(0, 0, 960, 700);
    QTest::newRow("section scaled 1.5 into an offset target")
        << ChartMaker(Section) << QSizeF(960, 700) << QRectF(30, 20, 1440, 1050);
    QTest::newRow("two curves shrunk into a small window")
        << ChartMaker(TwoCurves) << QSizeF(500, 420) << QRectF(0, 0, 500, 420);
    QTest::newRow("both signs centred in a wider target")
        << ChartMaker(BothSigns) << QSizeF(800, 600) << QRectF(0, 0, 1000, 600);
  }

  void drawsTheSameGeometryAsTheSvg() {
    QFETCH(ChartMaker, chart);
    QFETCH(QSizeF, page);
    QFETCH(QRectF, target);
    // Layout happens at the page size, while painting goes into `target`; Placement accounts for
    // the difference.
    const plot::Drawing drawing =
        plot::LayOut(chart(), testdata::kCommaFormat, {page.width(), page.height()});
    QString error;
    const std::vector<Shape> svg =
        plottest::ShapesOfSvg(QByteArray::fromStdString(plot::SvgDocument(drawing)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // toAlignedRect().size() drops the target's offset, so the 100-unit margin leaves room for
    // offsets such as (30, 20).
    plottest::RecordingDevice device(target.toAlignedRect().size() + QSize(100, 100));
    QPainter painter(&device);
    memorial::PaintPlot(painter, drawing, target);
    painter.end();
    // A pixmap, a filled polygon or a non-round ellipse would each count here.
    QCOMPARE(device.unexpected(), 0);

    const Placement place(drawing, target);
    // The SVG's two decimals, scaled.
    const qreal tolerance = 0.02 + 0.01 * place.scale;
    // Shapes are paired by index, so the counts must agree before any pair is compared.
    QCOMPARE(device.shapes().size(), svg.size());
    // Keeps two empty lists from passing trivially.
    QVERIFY(svg.size() > 50);
    for (std::size_t i = 0; i < svg.size(); ++i) {
      const QString mismatch = Mismatch(svg[i], device.shapes()[i], place, tolerance);
      QVERIFY2(mismatch.isEmpty(),
               qPrintable(QStringLiteral("element %1 (%2 \"%3\"): %4")
                              .arg(i)
                              .arg(KindName(svg[i].kind), svg[i].text, mismatch)));
    }
  }

  // Laid out in logical units and painted at the image's own resolution: the design
  // point and the curve land on the same logical spot at every device-pixel ratio.
  void paintsAtAnyDevicePixelRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("1.5x") << qreal(1.5);
    QTest::newRow("2x") << qreal(2);
    QTest::newRow("3x") << qreal(3);
  }

  void paintsAtAnyDevicePixelRatio() {
    QFETCH(qreal, ratio);
    const plot::Drawing drawing = plot::LayOut(Section(), testdata::kCommaFormat, {960, 700});
    // The physical size is the logical size times the ratio; at 1.5x that is 1440x1050.
    // setDevicePixelRatio then lets the painter work in logical units.
    QImage image((QSizeF(960, 700) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    memorial::PaintPlot(painter, drawing, QRectF(0, 0, 960, 700));
    painter.end();

    const auto pixel = [&](QPointF logical) {
      // pixelColor takes physical pixels, so logical points are scaled and rounded.
      return image.pixelColor((logical * ratio).toPoint());
    };
    // The page is white paper to its corners.
    for (const QPointF corner : {QPointF(0.5, 0.5), QPointF(959.4, 699.4)}) {
      QCOMPARE(pixel(corner), QColor(Qt::white));
    }
    for (const plot::Primitive& primitive : drawing.primitives) {
      if (const auto* circle = std::get_if<plot::Circle>(&primitive);
          circle && circle->role == plot::Role::DesignPoint) {
        // Design points must come out within 8 of the red (0xC0, 0, 0) at their centre.
        QVERIFY(ColourDistance(pixel({circle->centre.x, circle->centre.y}), QColor(0xC0, 0, 0)) <
                8);
      }
      if (const auto* curve = std::get_if<plot::Polyline>(&primitive);
          curve && curve->role == plot::Role::Curve && curve->points.size() > 20) {
        const std::size_t middle = curve->points.size() / 2;
        const QPointF on = (QPointF(curve->points[middle].x, curve->points[middle].y) +
                            QPointF(curve->points[middle + 1].x, curve->points[middle + 1].y)) /
                           2;
        const plot::Rgb c = curve->stroke.colour;
        QVERIFY2(ColourDistance(pixel(on), QColor(c.red, c.green, c.blue)) < 48,
                 qPrintable(pixel(on).name()));
      }
    }
  }

  // A PDF page holds the plot as vectors and text, with no picture of it.
  void paintsIntoAPdfAsVectors() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&buffer);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageOrientation(QPageLayout::Landscape);
      QPainter painter(&writer);
      memorial::PaintPlot(painter, plot::LayOut(Section(), testdata::kCommaFormat, {960, 700}),
                          QRectF(0, 0, writer.width(), writer.height()));
    }
    const QByteArray pdf = buffer.data();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.contains("/Font"));
    // Checks that no raster image object was written.
    QVERIFY(!pdf.contains("/Subtype /Image"));
  }
};

// Returns QTest's result, which is nonzero when any test failed.
int RunPlotPainterTests(int argc, char** argv) {
  PlotPainterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "plotpainter_test.moc"
