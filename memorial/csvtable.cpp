/*
 * Turns the file tables into text and into memorial tables. Columns are found by header name, so a
 * name the header lacks gives an index one past its end. Every reader here treats that index as an
 * empty cell.
 */
#include "memorial/csvtable.h"

#include <algorithm>

#include "tables/csvrecords.h"

namespace memorial {
namespace {

// Gives header.size() when the name is absent; with duplicate names the first match wins.
std::size_t IndexOf(const CsvTable& csv, const std::string& name) {
  return static_cast<std::size_t>(std::find(csv.header.begin(), csv.header.end(), name) -
                                  csv.header.begin());
}

}  // namespace

std::string CsvText(const CsvTable& table, char separator) {
  std::string text = tables::CsvLine(table.header, separator) + '\n';
  for (const auto& row : table.rows) text += tables::CsvLine(row, separator) + '\n';
  return text;
}

std::string CellOf(const CsvTable& csv, const std::vector<std::string>& row,
                   const std::string& name) {
  const std::size_t i = IndexOf(csv, name);
  return i < row.size() ? row[i] : std::string();
}

void DropEmptyColumns(Table& table, const std::vector<std::string>& labels) {
  // Walks the columns from the last one down, so erasing column c leaves the indices still to
  // visit unchanged.
  for (std::size_t c = table.header.size(); c-- > 0;) {
    if (std::find(labels.begin(), labels.end(), table.header[c]) == labels.end()) continue;
    const bool empty = std::all_of(table.rows.begin(), table.rows.end(), [c](const Row& row) {
      // A row shorter than the header counts as empty in that column; a table with no rows drops
      // every listed column, since all_of over nothing is true.
      return c >= row.cells.size() || row.cells[c].empty();
    });
    if (!empty) continue;
    const auto at = static_cast<std::ptrdiff_t>(c);
    table.header.erase(table.header.begin() + at);
    table.align.erase(table.align.begin() + at);
    for (Row& row : table.rows) {
      if (c < row.cells.size()) row.cells.erase(row.cells.begin() + at);
    }
  }
}

Table TableOf(const CsvTable& csv, const std::vector<CsvColumn>& columns, std::size_t first,
              std::size_t count) {
  Table table;
  std::vector<std::size_t> at;
  for (const CsvColumn& column : columns) {
    table.header.push_back(column.label);
    table.align.push_back(column.align);
    at.push_back(IndexOf(csv, column.name));
  }
  // Clamps to the rows there are: with 10 rows, first 8 and count 5 give rows 8 and 9; a first
  // past the end gives none.
  const std::size_t end = std::min(csv.rows.size(), first + count);
  for (std::size_t r = first; r < end; ++r) {
    const std::vector<std::string>& row = csv.rows[r];
    Row out;
    for (const std::size_t i : at) out.cells.push_back(i < row.size() ? row[i] : std::string());
    table.rows.push_back(std::move(out));
  }
  return table;
}

}  // namespace memorial
