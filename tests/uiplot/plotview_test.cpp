/*
 * Tests ui::PlotView against PaintPlot. A grab of the view must equal, pixel for pixel, a white
 * image with the same chart laid out and painted at the view's size, under both light and dark
 * palettes. A second test reads the drawing the view produced after resize, and checks that it
 * takes the widget's size, with the width raised to plot::kMinimumPageWidth when the widget is
 * narrower.
 */
#include "ui/plotview.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtTest>

#include "memorial/plotpainter.h"
#include "plot/layout.h"
#include "tests/common/samplecharts.h"

namespace {

// Dark window, base and button colours with light text, so any part of the background the view
// leaves unpainted would show as non-white.
QPalette DarkPalette() {
  QPalette dark;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    dark.setColor(role, QColor(0x20, 0x20, 0x24));
  }
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  }
  return dark;
}

}  // namespace

class PlotViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The view shows exactly the chart laid out at its size, on white paper: nothing of
  // a dark palette shows through, not even beside a plot too small to fill it.
  void paintsTheChartOnPaperUnderAnyPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::newRow("light") << false << QSize(800, 600);
    QTest::newRow("dark") << true << QSize(800, 600);
    QTest::newRow("dark, smaller than the plot's minimum") << true << QSize(330, 260);
  }

  void paintsTheChartOnPaperUnderAnyPalette() {
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    ui::PlotView view;
    if (dark) view.setPalette(DarkPalette());
    // With auto-fill on, the palette's Window colour would reach any pixel that PaintPlot leaves
    // uncovered.
    view.setAutoFillBackground(true);
    view.setChart(testdata::Section20x45Chart(testdata::kCommaFormat), testdata::kCommaFormat);
    view.resize(size);
    // Converted to RGB32 so the image compare matches the expected image's format.
    const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    // When the layout is held at its minimum, PaintPlot scales the drawing down into the widget
    // and leaves bands beside it; the corner checks below cover those bands.
    memorial::PaintPlot(painter,
                        plot::LayOut(view.chart(), testdata::kCommaFormat,
                                     {double(size.width()), double(size.height())}),
                        QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QCOMPARE(shot.size(), size);
    for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)}) {
      QCOMPARE(shot.pixelColor(corner), QColor(Qt::white));
    }
    QCOMPARE(shot, expected);
  }

  void laysTheChartOutAtItsOwnSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSizeF>("drawn");
    QTest::newRow("window") << QSize(800, 600) << QSizeF(800, 600);
    QTest::newRow("large") << QSize(1600, 1000) << QSizeF(1600, 1000);
    // Only the width is raised to the minimum; the height stays at the widget's 700.
    QTest::newRow("narrower than the minimum")
        << QSize(320, 700) << QSizeF(plot::kMinimumPageWidth, 700);
  }

  void laysTheChartOutAtItsOwnSize() {
    QFETCH(QSize, size);
    QFETCH(QSizeF, drawn);
    ui::PlotView view;
    view.setChart(testdata::Section20x45Chart(testdata::kPointFormat), testdata::kPointFormat);
    view.resize(size);
    const plot::Drawing drawing = view.drawing();
    QCOMPARE(QSizeF(drawing.width, drawing.height), drawn);
  }
};

int RunPlotViewTests(int argc, char** argv) {
  PlotViewTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "plotview_test.moc"
