#pragma once

#include <QLocale>

#include "numberformat.h"

// The separators of a Qt locale, for the calculation core (which has no Qt).
modRun::NumberFormat NumberFormatOf(const QLocale& locale);
