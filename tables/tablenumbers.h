#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/numberformat.h"

namespace tables {

// How a table writes its numbers, from how it was written rather than from the machine
// that reads it: a ';'-separated or Windows-1252 table comes from a spreadsheet with the
// decimal comma, a ','-separated one has the decimal point, any other keeps the command
// line's. A table's cells never carry a digit-group mark.
modRun::NumberFormat TableNumberFormat(char separator, bool windows1252,
                                       const modRun::NumberFormat& commandLine);

// Why a cell cannot be read as the number it shows: empty when it can.
struct CellProblem {
  std::string text;
};

// A number cell of the table rewritten in the command line's notation, so the row reads
// with it as a typed value does; any other text (C25, 3x2, biapoiado) as it is. A number
// that may carry a digit-group mark ("1,250", "1.250": a thousand and a quarter, or one and
// a quarter?), both marks, or a comma in a table with the decimal point is refused, naming
// the cell. A point that cannot be a group mark ("441.2") is a decimal point in any table.
std::variant<std::string, CellProblem> CellInCommandNotation(
    std::string_view cell, const modRun::NumberFormat& table,
    const modRun::NumberFormat& commandLine);

}  // namespace tables
