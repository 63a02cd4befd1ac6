#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "tables/tableheader.h"

namespace cli {

// The names that mark a column as the one that names the rows, in order of preference.
inline constexpr std::string_view kIdNames[] = {"ID", "Pilar", "Nome", "Elemento"};

// The column that names the rows: the one `named` (--id), matched without regard to
// case; otherwise the first of kIdNames the header has, or else its first column that is
// not an input. nullopt when every column is an input; the problem, in Portuguese, when
// `named` is not in the header.
std::variant<std::optional<std::size_t>, std::string> IdColumnOf(
    const tables::TableHeader& header, const std::optional<std::string>& named);

}  // namespace cli
