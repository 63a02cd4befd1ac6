#pragma once

#include <optional>
#include <string>
#include <variant>

#include "calc/numberformat.h"
#include "cli/options.h"
#include "nbr/code/column.h"

namespace cli {

// One column for check and design as the user typed it, on the command line or in a
// table row: every entry may be left out.
struct ColumnTexts {
  std::optional<std::string> b, d, dl, As1, Nd, Md;
  std::optional<std::string> fck, fcd, gammaC;
  std::optional<std::string> steel, fyk, fyd, gammaS;
  std::optional<std::string> diagram;
};

// The texts given as options: --b, --d, --dl, --as1, --nd, --md and the materials.
ColumnTexts OptionTexts(const ParsedOptions& options);

// A table row's texts over the command line's: the row's concrete (fck, fcd) or steel
// (steel, fyk, fyd) replaces the command line's as a whole when the row gives any of it.
ColumnTexts Over(const ColumnTexts& row, const ColumnTexts& commandLine);

// The column read in the user's notation. Left out: d' takes the window's 5 cm, the
// concrete the window's fcd, the steel the window's fyd, the diagram the rectangular
// block. The bars' As1 is read when asked for. A text that is no number gives the
// problem in Portuguese, naming the field.
struct ParsedColumn {
  nbr::ColumnInput input;
  double As1 = 0;
};
std::variant<ParsedColumn, std::string> ParseColumn(const ColumnTexts& texts,
                                                    const modRun::NumberFormat& format,
                                                    bool withAs1);

}  // namespace cli
