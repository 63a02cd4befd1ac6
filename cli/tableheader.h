#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/headernames.h"

namespace cli {

// A column a command reads from a table. Other names people write for it are in
// kOtherNames (cli/headernames.h), and the units converted at the edge in
// kUnitConversions (cli/headerunits.h).
struct InputColumn {
  std::string_view name;  // matched without regard to case
  std::string_view unit;  // empty for a column without a unit
  bool required = false;
};

// How the cells of a known column are read: as written, or converted at the edge into
// what the command reads.
struct CellReading {
  CellForm form = CellForm::Plain;
  int powerOfTen = 0;  // the header's unit times 10^powerOfTen is the column's unit
};

// Where each known column sits in the rows; columns the command does not know pass
// through untouched.
struct TableHeader {
  std::vector<std::string> names;                     // as read, echoed in the output
  std::vector<std::optional<std::size_t>> positions;  // per known column
  std::vector<CellReading> readings;                  // per known column
  std::optional<std::size_t> idAt;                    // the column that names the rows

  std::optional<std::size_t> at(std::size_t column) const { return positions[column]; }
};

// The known column a header name stands for, by its name or another name, whatever its
// unit; nullopt for a column the command does not read.
std::optional<std::size_t> KnownColumnOf(std::string_view headerName,
                                         const std::vector<InputColumn>& known);

// A header name without its unit and the blanks around it: "b (cm)" gives "b".
std::string_view BareName(std::string_view headerName);

// Reads the header row: each name may carry its unit, "b(cm)" or "b (cm)", the
// column's own or one converted at the edge ("Md (kN·m)"). A known column given twice, a
// required one missing or a unit the tool does not know for the column gives the problem
// in Portuguese, naming the column.
std::variant<TableHeader, std::string> ReadHeader(std::vector<std::string> names,
                                                  const std::vector<InputColumn>& known);

}  // namespace cli
