#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/commandio.h"
#include "cli/tableheader.h"

namespace cli {

// The known cells of one row.
class RowCells {
 public:
  RowCells(const TableHeader& header, const std::vector<std::string>& fields)
      : header_(header), fields_(fields) {}

  // The cell's text; nullopt when the table has no such column.
  std::optional<std::string> text(std::size_t column) const;
  // The same, but a blank cell counts as absent: an optional column left empty takes
  // its default.
  std::optional<std::string> given(std::size_t column) const;
  // The first cell of a column the command does not read, with the column's name: what
  // names the row, such as "pilar" and "P1".
  std::optional<std::pair<std::string, std::string>> identification() const;

 private:
  const TableHeader& header_;
  const std::vector<std::string>& fields_;
};

// One computed row: the texts of its result cells, and whatever the command keeps of it
// beyond the table (a memorial's section), empty when it keeps nothing.
struct RowResult {
  std::vector<std::string> cells;
  std::any kept;
};

// What a command computes for each row once its header is known: the names of the
// result columns ("status" among them) and a function from a row's cells to its result.
// `compute` runs on several threads at once, so it must not touch shared state; `keep`,
// when given, gets each computed row's kept value on the reading thread, in input order.
struct RowWork {
  std::vector<std::string> resultNames;
  std::function<RowResult(const RowCells&)> compute;
  std::function<void(std::any)> keep;
};

struct TableSettings {
  char separator = ';';
  unsigned jobs = 1;
};

// Reads a table, echoes each row followed by its results, in input order, streaming in
// bounded memory; rows are computed `jobs` at a time. A bad row gets its status and
// never stops the table. Returns the exit code.
int RunTable(std::istream& in, const std::vector<InputColumn>& inputs,
             const std::function<RowWork(const TableHeader&)>& plan, const TableSettings& settings,
             std::string_view command, const CommandIo& io);

// The longest row the reader takes, in bytes: far beyond any real row.
inline constexpr std::size_t kMaxRowLength = 4096;

}  // namespace cli
