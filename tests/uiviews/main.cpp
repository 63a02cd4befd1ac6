#include <QApplication>

int RunDesignInputsTests(int argc, char** argv);
int RunDesignDialogTests(int argc, char** argv);
int RunDiagramWindowTests(int argc, char** argv);

// The diagram window and the design dialog opened from the main window, each a QtTest
// class of its own, and the dialog's reading of its texts.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  for (const auto run : {RunDesignInputsTests, RunDesignDialogTests, RunDiagramWindowTests}) {
    failed += run(argc, argv) != 0 ? 1 : 0;
  }
  return failed != 0 ? 1 : 0;
}
