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
#include "tables/rowcells.h"
#include "tables/tableheader.h"

namespace cli {

struct CommandStart;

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
  std::function<RowResult(const tables::RowCells&)> compute;
  std::function<void(std::any)> keep;
  std::function<std::any(const tables::RowCells&, const std::string& problem)> unread;
  // Why the header cannot be read with this command line (Nk without any γf): the table
  // stops before its first row.
  std::optional<std::string> refused;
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
  tables::PassingNames passing;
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
int RunTable(std::istream& in, const std::vector<tables::InputColumn>& inputs,
             const std::function<RowWork(const tables::TableHeader&)>& plan,
             const TableSettings& settings, std::string_view command, const CommandIo& io);

}  // namespace cli
