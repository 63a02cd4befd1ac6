/*
 * Picks the column that names a table's rows. IdColumnOf tries the --id name first, then each of
 * kIdNames in order, then the first column that is not an input. PositionOf compares header names
 * trimmed and folded, and IsInput asks whether header.positions refers to a column.
 */
#include "cli/idcolumn.h"

#include <algorithm>

#include "calc/blanks.h"

namespace cli {

using tables::FoldedName;
using tables::TableHeader;

namespace {

// Both sides are trimmed and folded, so " pilar " finds "Pilar". The first match wins.
std::optional<std::size_t> PositionOf(const TableHeader& header, std::string_view name) {
  const std::string wanted = FoldedName(modRun::TrimBlanks(name));
  for (std::size_t at = 0; at < header.names.size(); ++at) {
    if (FoldedName(modRun::TrimBlanks(header.names[at])) == wanted) return at;
  }
  return std::nullopt;
}

// A column is an input when any entry of header.positions holds its index.
bool IsInput(const TableHeader& header, std::size_t at) {
  return std::find(header.positions.begin(), header.positions.end(),
                   std::optional<std::size_t>(at)) != header.positions.end();
}

}  // namespace

std::variant<std::optional<std::size_t>, std::string> IdColumnOf(
    const TableHeader& header, const std::optional<std::string>& named) {
  if (named) {
    if (const auto at = PositionOf(header, *named)) return at;
    return "a coluna \"" + *named + "\" de --id não está no cabeçalho";
  }
  for (const std::string_view name : kIdNames) {
    if (const auto at = PositionOf(header, name)) return at;
  }
  // When every column is an input, or the header is empty, the result is an empty optional, not a
  // problem.
  for (std::size_t at = 0; at < header.names.size(); ++at) {
    if (!IsInput(header, at)) return std::optional<std::size_t>(at);
  }
  return std::optional<std::size_t>();
}

}  // namespace cli
