#include <QApplication>

int RunPlotPainterTests(int argc, char** argv);

// The QPainter renderer of the plot.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunPlotPainterTests(argc, argv);
}
