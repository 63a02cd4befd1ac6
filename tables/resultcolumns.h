#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numberformat.h"
#include "tables/tableheader.h"

namespace tables {

// How the result cells of check --table and design --table are written: rounded for
// people (the default) or in the shortest form that reads back to the computed value.
enum class Precision { Readable, Full };

// --precision as typed: "readable" or "full"; nullopt for anything else.
std::optional<Precision> PrecisionOf(std::string_view typed);

// A result column's header: the name it is shown as (`shown`, or its own name when
// empty) with its unit, "MRd (kN·cm)"; the name alone for a column without one.
std::string ResultHeader(std::string_view name, std::string_view shown = {});

// The cell of the result `name` as people read it: the computed text rounded to the
// column's digits, the way that keeps it on the safe side; any other text (a word, a
// blank, a name the table does not know) as it is.
std::string ReadableCell(std::string_view name, const std::string& computed,
                         const modRun::NumberFormat& format);

// The result names with `suffix` added ("phi_dim") where one would repeat a column of
// the table, by name or by what the command would read it as (layout is read as bars),
// so no input is ever written twice or read back from a result.
std::vector<std::string> DistinctResultNames(const std::vector<std::string>& names,
                                             const TableHeader& header,
                                             const std::vector<InputColumn>& inputs,
                                             std::string_view suffix);

}  // namespace tables
