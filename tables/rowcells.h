#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/numberformat.h"
#include "tables/tableheader.h"

namespace tables {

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
  // The header the cells are read under.
  const TableHeader& header() const { return header_; }

 private:
  const TableHeader& header_;
  const std::vector<std::string>& fields_;
  const modRun::NumberFormat& format_;
  std::size_t line_;
};

// The names of a column that gives a row's storey, matched without regard to case; a
// table passes it through, and the memorial lists it.
inline constexpr std::string_view kFloorNames[] = {"Pavimento", "Pav",   "Andar",
                                                   "Piso",      "Nível", "Nivel"};

}  // namespace tables
