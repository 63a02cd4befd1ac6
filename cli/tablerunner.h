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

#include "calc/numberformat.h"
#include "cli/commandio.h"
#include "cli/tableheader.h"

namespace cli {

struct CommandStart;

// The known cells of one row, as the command reads them: a cell under a header with
// another unit ("Md (kN·m)") or form ("classe" C25) comes converted.
class RowCells {
 public:
  RowCells(const TableHeader& header, const std::vector<std::string>& fields,
           const modRun::NumberFormat& format, std::size_t line)
      : header_(header), fields_(fields), format_(format), line_(line) {}

  // The cell's text, a number in the command line's notation; nullopt when the table has
  // no such column.
  std::optional<std::string> text(std::size_t column) const;
  // Why a known cell cannot be read as the number it shows ("1,250"), naming its column;
  // nullopt when every one can.
  std::optional<std::string> problem() const;
  // The same, but a blank cell counts as absent: an optional column left empty takes
  // its default.
  std::optional<std::string> given(std::size_t column) const;
  // The identification column's name and this row's cell in it, such as "pilar" and
  // "P1"; nullopt when the table has none or the cell is blank.
  std::optional<std::pair<std::string, std::string>> identification() const;
  // How messages and the memorial name the row: "pilar P1", or "linha 5" (of the input)
  // without an identification.
  std::string name() const;
  // This row's cell in a column that names the storey (kFloorNames), trimmed; empty
  // when the table has none.
  std::string floor() const;

 private:
  const TableHeader& header_;
  const std::vector<std::string>& fields_;
  const modRun::NumberFormat& format_;
  std::size_t line_;
};

// One computed row: the texts of its result cells, whether it passes, and whatever the
// command keeps of it beyond the table (a memorial's section), empty when it keeps
// nothing.
struct RowResult {
  std::vector<std::string> cells;
  std::any kept;
  bool ok = false;  // computed, and it passes (check, design)
};

// What a command computes for each row once its header is known: the names of the
// result columns ("status" among them) and a function from a row's cells to its result.
// `compute` runs on several threads at once, so it must not touch shared state; `keep`,
// when given, gets each row's kept value on the reading thread, in input order. A row
// that cannot be read at all (a broken line) gets its problem in status, and `unread`,
// when given, says what the command keeps of it.
struct RowWork {
  std::vector<std::string> resultNames;
  // The header line's names for them, when they differ ("MRd (kN·cm)"); empty: the names.
  std::vector<std::string> resultHeaders;
  std::function<RowResult(const RowCells&)> compute;
  std::function<void(std::any)> keep;
  std::function<std::any(const RowCells&, const std::string& problem)> unread;
};

struct TableSettings {
  std::optional<char> separator;  // nullopt: found from the header line
  unsigned jobs = 1;
  modRun::NumberFormat format;          // how cells converted at the edge are read
  std::optional<std::string> idColumn;  // the column that names the rows (--id)
  bool byteOrderMark = false;           // --bom: a UTF-8 byte-order mark first
  bool verdicts = false;                // exit 1 when a row does not pass (check, design)
  // Headers that go through unread: the columns the tool writes itself (a table it wrote
  // is read back) and those named by --pass.
  PassingNames passing;
  // Numbers read and written as the table's separator and encoding say (cli/tablenumbers.h),
  // whatever the locale; otherwise as the command line's.
  bool tableNotation = false;
};

// The table settings a command's options give: --sep, --jobs, --id, --bom, --pass and the
// number format.
TableSettings TableSettingsOf(const CommandStart& start);

// Reads a table, echoes each row followed by its results, in input order, streaming in
// bounded memory; rows are computed `jobs` at a time. A bad row gets its status and
// never stops the table; a table that is not UTF-8 is read as Windows-1252, and a
// repeated identification is warned of, on `io.err`. Returns the exit code: 2 for a
// header or a stream that cannot be used, 1 with `verdicts` when some row does not
// pass, 0 otherwise.
int RunTable(std::istream& in, const std::vector<InputColumn>& inputs,
             const std::function<RowWork(const TableHeader&)>& plan, const TableSettings& settings,
             std::string_view command, const CommandIo& io);

// The names of a column that gives a row's storey, matched without regard to case; a
// table passes it through, and the memorial lists it.
inline constexpr std::string_view kFloorNames[] = {"Pavimento", "Pav",   "Andar",
                                                   "Piso",      "Nível", "Nivel"};

// The longest row the reader takes, in bytes: far beyond any real row.
inline constexpr std::size_t kMaxRowLength = 4096;

}  // namespace cli
