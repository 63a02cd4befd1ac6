#include <QApplication>

int RunPlotPainterTests(int argc, char** argv);
int RunPlotViewTests(int argc, char** argv);

// The QPainter renderer and the plot view, each a QtTest class of its own.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int painter = RunPlotPainterTests(argc, argv);
  const int view = RunPlotViewTests(argc, argv);
  return painter != 0 || view != 0 ? 1 : 0;
}
