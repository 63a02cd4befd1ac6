#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <iostream>

#include "report/temporaryfiles.h"
#include "ui/appicon.h"
#include "ui/frmio.h"

int main(int argc, char* argv[]) {
  // Answered before the application starts, so it works without a display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "talpex24 " << TALPEX24_VERSION << '\n';
    return 0;
  }

  // A save interrupted by SIGINT or SIGTERM leaves no hidden temporary file behind.
  modPrint::RemoveTemporariesOnSignals();

  QApplication app(argc, argv);
  // No application display name: Qt would append it to every window title.
  QApplication::setApplicationName(QStringLiteral("talpex24"));
  QApplication::setApplicationVersion(QStringLiteral(TALPEX24_VERSION));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ui::AppIconImage())));

  // The program speaks Portuguese; Qt's own texts (a field's context menu) should too.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  ui::frmIO window(QLocale::system());
  window.show();
  return QApplication::exec();
}
