/*
 * Copies a Qt locale's decimal point and group separator into the core's number format.
 */
#include "report/localenumberformat.h"

namespace modPrint {

modRun::NumberFormat NumberFormatOf(const QLocale& locale) {
  return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace modPrint
