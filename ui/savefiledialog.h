#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Asks where to save a file; an empty name when the user gives up. The windows that save
// hold one, so tests name the file instead of answering a real dialog.
using FileNameProvider = std::function<QString(QWidget* parent, const QString& suggested)>;

// The plot's save dialog: SVG, PNG and PDF filters, SVG first. A name typed without an
// extension takes the chosen filter's, so the kind follows what the user typed or chose.
QString AskPlotFileName(QWidget* parent, const QString& suggested);

// The memorial's save dialog: PDF only; ".pdf" is added to a name typed without it.
QString AskMemorialFileName(QWidget* parent, const QString& suggested);

// A column file (docs/column-file.md): where to save it (".json" added to a name typed
// without it), and which one to open.
QString AskColumnFileToSave(QWidget* parent, const QString& suggested);
QString AskColumnFileToOpen(QWidget* parent, const QString& folder);

}  // namespace ui
