#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

int RunDesignInputsTests(int argc, char** argv);
int RunDesignDialogTests(int argc, char** argv);
int RunDiagramWindowTests(int argc, char** argv);
int RunMemberDialogTests(int argc, char** argv);

// The diagram window, the design dialog and the column dialog opened from the main
// window, each a QtTest class of its own, and the dialogs' reading of their texts.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // What the windows remember goes to a folder of the test's own, never to the user's
  // settings.
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  int failed = 0;
  for (const auto run :
       {RunDesignInputsTests, RunDesignDialogTests, RunDiagramWindowTests, RunMemberDialogTests}) {
    failed += run(argc, argv) != 0 ? 1 : 0;
  }
  return failed != 0 ? 1 : 0;
}
