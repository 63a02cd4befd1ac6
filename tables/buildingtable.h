#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <variant>

#include "building/building.h"
#include "calc/numberformat.h"
#include "tables/columntexts.h"

namespace tables {

// Reads a building's loads table: one row per pilar, floor and combination, with the
// columns of design --table (hx, hy, Nd, the end moments, supports, materials, cover)
// and Pilar, Pavimento, nivel, L (altura, pé-direito) and Combinação. A row's lex and ley
// default to its L. Rows of one pilar and floor are one lance, its combinations in the
// order given; floors go by nivel, or bottom first in the order they first appear. A row
// that cannot be read makes its lance refused with the reason; a header that cannot be
// used, or a row without its pilar or floor, gives the problem in Portuguese. A table read
// as Windows-1252 says so to `note`, once.
std::variant<building::Building, std::string> ReadBuildingTable(
    std::istream& in, const ColumnTexts& commandLine, const modRun::NumberFormat& format,
    std::optional<char> separator, const std::function<void(const std::string&)>& note);

}  // namespace tables
