#include <gtest/gtest.h>

#include <QGuiApplication>

// Qt's fonts, which the PDF writer needs, come with a QGuiApplication; the tests never
// need a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
