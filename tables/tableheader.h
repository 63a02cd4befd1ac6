#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "tables/headernames.h"

namespace tables {

// A column a command reads from a table: a field of the schema (nbr/input/columnfields.h),
// named by its key or an alias; the schema gives the other names people write for it and
// the units converted at the edge.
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

// Where each known column sits in the rows; the table's labels (and the columns let
// through on purpose) pass through untouched.
struct TableHeader {
  std::vector<std::string> names;                     // as read, echoed in the output
  std::vector<std::optional<std::size_t>> positions;  // per known column
  std::vector<CellReading> readings;                  // per known column
  std::optional<std::size_t> idAt;                    // the column that names the rows
  // How the table writes its numbers (cli/tablenumbers.h); nullopt: as the command line.
  std::optional<modRun::NumberFormat> cellFormat;

  std::optional<std::size_t> at(std::size_t column) const { return positions[column]; }
};

// The known column a header name stands for, by its name or another name, whatever its
// unit; nullopt for a column the command does not read.
std::optional<std::size_t> KnownColumnOf(std::string_view headerName,
                                         const std::vector<InputColumn>& known);

// A header name without its unit and the blanks around it: "b (cm)" gives "b".
std::string_view BareName(std::string_view headerName);

// The headers that go through a table unread.
struct PassingNames {
  std::vector<std::string> named;    // by --pass: exactly these, fields or not
  std::vector<std::string> written;  // the tool's own result columns, read back from its output
};

// Whether a header passes through on purpose: it is named by --pass, with or without its
// unit; or it is one of the tool's results that is no field ("util"), or any of them made
// distinct from an input ("phi_dim").
bool Passes(std::string_view headerName, const PassingNames& passing);

// Reads the header row: each name may carry its unit, "b(cm)" or "b (cm)", the
// column's own or one converted at the edge ("Md (kN·m)"). Every column is read or
// refused: one that looks like a field but is none ("Mx1", "Mx_tpo"), a field the command
// does not read, a known column given twice, a required one missing or a unit the tool does
// not know for the column gives the problem in Portuguese, naming the column. Plain labels
// and the `passing` names go through.
std::variant<TableHeader, std::string> ReadHeader(std::vector<std::string> names,
                                                  const std::vector<InputColumn>& known,
                                                  const PassingNames& passing = {});

}  // namespace tables
