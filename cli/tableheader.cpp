/*
 * Reads a table's header row against the columns a command knows. Each name is split into a bare
 * name and an optional parenthesised unit, then matched without regard to case to a known column,
 * either directly or through kOtherNames. ReadHeader turns a given unit into a power of ten with
 * PowerOfTenTo and fills per-known-column positions and readings. It stops at the first problem
 * with a Portuguese message. KnownColumnOf and BareName use the same split and match but check no
 * unit, and names that match nothing are left out of positions.
 */
#include "cli/tableheader.h"

#include <algorithm>

#include "calc/blanks.h"
#include "cli/headerunits.h"

namespace cli {
namespace {

struct NameAndUnit {
  std::string_view name;
  std::optional<std::string_view> unit;
};

// "b (cm)" gives b and cm; a name without a closing ")" keeps its text.
NameAndUnit Split(std::string_view text) {
  // Trimming first lets text.back() see the last real character; an empty text returns at find's
  // npos before back() is reached.
  text = modRun::TrimBlanks(text);
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || text.back() != ')') return {text, std::nullopt};
  // For "b (cm)", open is 2 and size 6, so the unit is the 2 characters from index 3.
  return {modRun::TrimBlanks(text.substr(0, open)),
          modRun::TrimBlanks(text.substr(open + 1, text.size() - open - 2))};
}

// The known column a bare name stands for, and how its cells are written.
struct Match {
  std::size_t column = 0;
  CellForm form = CellForm::Plain;
};

std::optional<Match> MatchOf(std::string_view name, const std::vector<InputColumn>& known) {
  if (name.empty()) return std::nullopt;
  const std::string folded = FoldedName(name);
  const auto columnNamed = [&](std::string_view columnName) -> std::optional<std::size_t> {
    const auto found = std::find_if(known.begin(), known.end(), [&](const InputColumn& k) {
      return FoldedName(k.name) == FoldedName(columnName);
    });
    if (found == known.end()) return std::nullopt;
    return static_cast<std::size_t>(found - known.begin());
  };
  // A column's own name wins over any other name; among other names, the first in kOtherNames
  // whose column is known wins.
  if (const auto column = columnNamed(name)) return Match{*column, CellForm::Plain};
  for (const OtherName& other : kOtherNames) {
    if (FoldedName(other.written) != folded) continue;
    if (const auto column = columnNamed(other.column)) return Match{*column, other.form};
  }
  return std::nullopt;
}

}  // namespace

std::string_view BareName(std::string_view headerName) { return Split(headerName).name; }

std::optional<std::size_t> KnownColumnOf(std::string_view headerName,
                                         const std::vector<InputColumn>& known) {
  const auto match = MatchOf(Split(headerName).name, known);
  if (!match) return std::nullopt;
  return match->column;
}

std::variant<TableHeader, std::string> ReadHeader(std::vector<std::string> names,
                                                  const std::vector<InputColumn>& known) {
  // A separator after the last name leaves an empty last column: spreadsheets do that.
  if (names.size() > 1 && modRun::IsBlank(names.back())) names.pop_back();
  TableHeader header;
  header.names = names;
  // Both vectors are indexed by known column, not by header position.
  header.positions.assign(known.size(), std::nullopt);
  header.readings.assign(known.size(), {});
  for (std::size_t position = 0; position < names.size(); ++position) {
    const NameAndUnit split = Split(names[position]);
    const auto match = MatchOf(split.name, known);
    if (!match) continue;
    const InputColumn& column = known[match->column];
    const std::string name(column.name);
    // Zero when the header gives no unit: the cells are already in the column's unit.
    std::optional<int> powerOfTen = 0;
    if (split.unit) {
      if (column.unit.empty()) {
        return "a coluna \"" + names[position] + "\" tem unidade, mas " + name + " não tem";
      }
      powerOfTen = PowerOfTenTo(*split.unit, column.unit);
      if (!powerOfTen) {
        return "a coluna \"" + names[position] + "\" está em " + std::string(*split.unit) +
               ", mas " + name + " é lido em " + std::string(column.unit);
      }
    }
    auto& slot = header.positions[match->column];
    // The first position of a known column stays, so a second one is reported instead of
    // overwriting it.
    if (slot) {
      const std::string first(modRun::TrimBlanks(names[*slot]));
      const std::string again(modRun::TrimBlanks(names[position]));
      // The raw names are shown only when they differ after trimming, as "b" and "B (cm)".
      return "a coluna \"" + name + "\" aparece duas vezes" +
             (first == again ? "" : " (\"" + first + "\" e \"" + again + "\")");
    }
    slot = position;
    header.readings[match->column] = {match->form, *powerOfTen};
  }
  // Runs after every name is read, so a unit or duplicate problem is reported before a missing
  // column.
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (known[i].required && !header.positions[i]) {
      return "falta a coluna obrigatória \"" + std::string(known[i].name) + "\"";
    }
  }
  return header;
}

}  // namespace cli
