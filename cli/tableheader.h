#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// A column a command reads from a table.
struct InputColumn {
  std::string_view name;  // matched without regard to case
  std::string_view unit;  // empty for a column without a unit
  bool required = false;
  std::string_view alias;  // another name for it, e.g. the window's d' for dl
};

// Where each known column sits in the rows; columns the command does not know pass
// through untouched.
struct TableHeader {
  std::vector<std::string> names;                     // as read, echoed in the output
  std::vector<std::optional<std::size_t>> positions;  // per known column

  std::optional<std::size_t> at(std::size_t column) const { return positions[column]; }
};

// Reads the header row: each name may carry its unit as the window writes it,
// "b(cm)" or "b (cm)". A known column given twice, a required one missing or a unit
// that is not the column's gives the problem in Portuguese.
std::variant<TableHeader, std::string> ReadHeader(std::vector<std::string> names,
                                                  const std::vector<InputColumn>& known);

}  // namespace cli
