#pragma once

#include <QString>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace ui {

// A table of the building as the tool writes it: its header and its rows of texts.
struct Sheet {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// A read-only table for a sheet, its rows selectable and copied as shown.
QTableWidget* NewSheetTable(const QString& objectName, QWidget* parent);

// Shows the sheet's header and rows, each cell's text as the tool writes it.
void ShowSheet(QTableWidget& table, const Sheet& sheet);

// The sheet as the tool writes it to a file with the separator ';': the UTF-8 byte-order
// mark first, for Excel, then one line per row ended by a line feed.
std::string SheetCsv(const Sheet& sheet);

}  // namespace ui
