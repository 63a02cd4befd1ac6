#pragma once

// The window's guard on the names it keeps and saves to: a recent entry or a save target
// that is a FIFO or a device is dropped or refused before anything opens it (reads go
// through modPrint::ReadBoundedFile).

#include <QStringList>
#include <optional>
#include <string>

namespace ui {

// Why `path` names something other than a regular file ("é um FIFO", "é um dispositivo"…);
// none for a regular file or, to write, a name that does not exist yet.
std::optional<std::string> NotRegularFile(const std::string& path);

// The recent files a menu can list: absolute paths, each once, at most `most`, and none
// that is there but is not a regular file (a FIFO would block the window).
QStringList KeptRecentFiles(const QStringList& stored, int most);

}  // namespace ui
