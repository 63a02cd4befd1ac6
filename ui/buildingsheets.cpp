#include "ui/buildingsheets.h"

#include <QHeaderView>
#include <QTableWidget>

#include "tables/csvrecords.h"

namespace ui {
namespace {

// A number as the tool writes it ("25,13", "-3", "1.200,5"), right-aligned so its digits line
// up; words, marks and layouts ("4x2", "N1") stay on the left.
bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  bool digit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (!(c == ',' || c == '.' || (c == '-' && i == 0))) {
      return false;
    }
  }
  return digit;
}

}  // namespace

QTableWidget* NewSheetTable(const QString& objectName, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(objectName);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setAlternatingRowColors(true);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Rows as tall as a line of text: a building's bar list runs to thousands of them.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

void ShowSheet(QTableWidget& table, const memorial::CsvTable& sheet) {
  table.clear();
  table.setRowCount(static_cast<int>(sheet.rows.size()));
  table.setColumnCount(static_cast<int>(sheet.header.size()));
  QStringList header;
  for (const std::string& name : sheet.header) header << QString::fromStdString(name);
  table.setHorizontalHeaderLabels(header);
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const auto& row = sheet.rows[r];
    for (std::size_t c = 0; c < row.size() && c < sheet.header.size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(row[c]));
      if (IsNumber(row[c])) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table.setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
}

std::string SheetCsv(const memorial::CsvTable& sheet) {
  return std::string(tables::kByteOrderMark) + memorial::CsvText(sheet, ';');
}

}  // namespace ui
