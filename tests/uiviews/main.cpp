#include <QApplication>
#include <QStandardPaths>

int RunDesignInputsTests(int argc, char** argv);
int RunDesignDialogTests(int argc, char** argv);
int RunDiagramWindowTests(int argc, char** argv);
int RunMemberDialogTests(int argc, char** argv);

// The diagram window, the design dialog and the column dialog opened from the main
// window, each a QtTest class of its own, and the dialogs' reading of their texts.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The column dialog remembers its inputs: never in the user's own settings.
  QStandardPaths::setTestModeEnabled(true);
  int failed = 0;
  for (const auto run :
       {RunDesignInputsTests, RunDesignDialogTests, RunDiagramWindowTests, RunMemberDialogTests}) {
    failed += run(argc, argv) != 0 ? 1 : 0;
  }
  return failed != 0 ? 1 : 0;
}
