#pragma once

#include <vector>

#include "tables/columntexts.h"
#include "tables/rowcells.h"
#include "tables/tableheader.h"

namespace tables {

// The columns check --table and design --table read: b, d, dl (or d'), As1 (check only),
// Nd, Md, fck, fcd, steel, fyk, fyd, diagram.
std::vector<InputColumn> NbrInputs(bool withAs1);

// A row's texts under the columns NbrInputs lists, at the same positions; the row's blank
// cells are left out, so the command line's take their place.
ColumnTexts RowTexts(const RowCells& cells, bool withAs1);

}  // namespace tables
