#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "calc/numberformat.h"
#include "plot/chart.h"

namespace ui {

enum class PlotFileKind { Svg, Png, Pdf };

// The kind a file name asks for by its extension (any case); none for another one.
std::optional<PlotFileKind> PlotFileKindOf(const QString& path);

// The chart as a whole file: SVG as the tool writes it; PNG drawn at twice the pixels of
// the same page, for sharp print and high-density screens; PDF on an A4 landscape page.
QByteArray PlotFileBytes(const plot::Chart& chart, const modRun::NumberFormat& format,
                         PlotFileKind kind);

// Writes the chart to `path` in the kind its extension names, all or nothing; a
// Portuguese message when it cannot.
std::optional<QString> SavePlotFile(const QString& path, const plot::Chart& chart,
                                    const modRun::NumberFormat& format);

}  // namespace ui
