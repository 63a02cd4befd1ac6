#include "ui/buildingsheets.h"

#include <QHeaderView>
#include <QTableWidget>

#include "tables/csvrecords.h"

namespace ui {

QTableWidget* NewSheetTable(const QString& objectName, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(objectName);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

void ShowSheet(QTableWidget& table, const Sheet& sheet) {
  table.clear();
  table.setRowCount(static_cast<int>(sheet.rows.size()));
  table.setColumnCount(static_cast<int>(sheet.header.size()));
  QStringList header;
  for (const std::string& name : sheet.header) header << QString::fromStdString(name);
  table.setHorizontalHeaderLabels(header);
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const auto& row = sheet.rows[r];
    for (std::size_t c = 0; c < row.size() && c < sheet.header.size(); ++c) {
      table.setItem(static_cast<int>(r), static_cast<int>(c),
                    new QTableWidgetItem(QString::fromStdString(row[c])));
    }
  }
}

std::string SheetCsv(const Sheet& sheet) {
  constexpr char kSeparator = ';';
  std::string bytes = "\xEF\xBB\xBF";
  bytes += tables::CsvLine(sheet.header, kSeparator) + '\n';
  for (const auto& row : sheet.rows) bytes += tables::CsvLine(row, kSeparator) + '\n';
  return bytes;
}

}  // namespace ui
