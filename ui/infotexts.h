#pragma once

#include <QString>

namespace ui {

// Where users write for help; named in the help text.
inline const QString kSupportAddress = QStringLiteral("suporte@talpex24.com.br");

// The texts of the Help and About boxes, lines joined by line feeds.
QString HelpText();
QString AboutText();

}  // namespace ui
