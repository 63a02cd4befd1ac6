#pragma once

#include <QString>
#include <string>

#include "memorial/csvtable.h"

class QTableWidget;
class QWidget;

namespace ui {

// A read-only table for a sheet, its rows selectable and copied as shown.
QTableWidget* NewSheetTable(const QString& objectName, QWidget* parent);

// Shows the sheet's header and rows, each cell's text as the tool writes it.
void ShowSheet(QTableWidget& table, const memorial::CsvTable& sheet);

// The sheet as the tool writes it to a file with the separator ';': the UTF-8 byte-order
// mark first, for Excel, then one line per row ended by a line feed.
std::string SheetCsv(const memorial::CsvTable& sheet);

}  // namespace ui
