#include "cli/clilocale.h"

#include <QLocale>
#include <QString>

#include "report/localenumberformat.h"

namespace cli {

std::variant<modRun::NumberFormat, std::string> NumberFormatFor(
    const std::optional<std::string>& localeName) {
  if (!localeName) return modPrint::NumberFormatOf(QLocale::system());
  const QLocale locale(QString::fromStdString(*localeName));
  // QLocale falls back to C for names it does not know; only "C" and "POSIX" mean it.
  const bool asksForC = *localeName == "C" || *localeName == "POSIX";
  if (locale.language() == QLocale::C && !asksForC) {
    return "localidade desconhecida \"" + *localeName + "\" (tente pt_BR, en_US ou C)";
  }
  return modPrint::NumberFormatOf(locale);
}

}  // namespace cli
