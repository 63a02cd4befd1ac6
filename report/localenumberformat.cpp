#include "localenumberformat.h"

modRun::NumberFormat NumberFormatOf(const QLocale& locale) {
  return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
