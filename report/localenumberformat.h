#pragma once

#include <QLocale>

#include "calc/numberformat.h"

namespace modPrint {

// The separators of a Qt locale, for the calculation core (which has no Qt).
modRun::NumberFormat NumberFormatOf(const QLocale& locale);

}  // namespace modPrint
