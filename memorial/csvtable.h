#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "memorial/document.h"

namespace memorial {

// A table as the tool writes it to a file: its header and its rows, every cell as written,
// so the memorial shows the same cells as the file.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// The table's lines as a file holds them: the header, then the rows, each line its cells
// joined by `separator` (quoted where they must be, tables/csvrecords.h) and ended by a
// line feed. The byte-order mark, where one goes, is the writer's.
std::string CsvText(const CsvTable& table, char separator);

// One column of the memorial's table: the file's column by its header name, under the
// memorial's own label (the file's names are for programs, the memorial's for people).
struct CsvColumn {
  std::string name;
  std::string label;
  Align align = Align::Right;
};

// The rows [first, first + count) of `csv` (those there are) in `columns`; a column the
// file lacks stays empty.
Table TableOf(const CsvTable& csv, const std::vector<CsvColumn>& columns, std::size_t first,
              std::size_t count);

// Leaves out the columns under `labels` whose every cell is empty: a column with nothing
// to say for these rows.
void DropEmptyColumns(Table& table, const std::vector<std::string>& labels);

// The cell of a row in the file's column `name`, or empty.
std::string CellOf(const CsvTable& csv, const std::vector<std::string>& row,
                   const std::string& name);

}  // namespace memorial
