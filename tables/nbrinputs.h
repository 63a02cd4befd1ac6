#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/columntexts.h"
#include "tables/rowcells.h"
#include "tables/tableheader.h"

namespace tables {

// The columns check --table and design --table read: b, d, dl (or d'), As1 (check only),
// Nd, Md, fck, fcd, steel, fyk, fyd, diagram.
std::vector<InputColumn> NbrInputs(bool withAs1);

// How the header names Nd when the column gives the characteristic normal force (Nk), for
// the messages; nullopt when it gives Nd itself. A table works it out once.
std::optional<std::string> CharacteristicNdName(const TableHeader& header);

// A row's texts under the columns NbrInputs lists, at the same positions; the row's blank
// cells are left out, so the command line's take their place. `characteristicNd` is the
// table's CharacteristicNdName.
ColumnTexts RowTexts(const RowCells& cells, bool withAs1,
                     const std::optional<std::string>& characteristicNd);

// Why a table whose header gives the characteristic normal force (Nk) cannot be read:
// neither the table (a gamma_f column) nor the command line gives the γf that multiplies
// it; nullopt when nothing is amiss. A row that leaves its gamma_f blank is refused by
// ParseColumn.
std::optional<std::string> CharacteristicWithoutGammaF(const TableHeader& header,
                                                       const ColumnTexts& commandLine);

}  // namespace tables
