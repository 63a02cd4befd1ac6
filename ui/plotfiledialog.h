#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Asks where to save a plot; an empty name when the user gives up. The diagram window
// holds one, so tests name the file instead of answering a real dialog.
using PlotFileNameProvider = std::function<QString(QWidget* parent, const QString& suggested)>;

// The save dialog: SVG, PNG and PDF filters, SVG first. A name typed without an
// extension takes the chosen filter's, so the kind follows what the user typed or chose.
QString AskPlotFileName(QWidget* parent, const QString& suggested);

}  // namespace ui
