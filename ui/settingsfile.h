#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace ui {

// The program's settings, or those of an INI file of the tests' own when a path is given.
inline std::unique_ptr<QSettings> SettingsAt(const QString& path) {
  if (path.isEmpty()) {
    return std::make_unique<QSettings>(QStringLiteral("talpex24"), QStringLiteral("talpex24"));
  }
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace ui
