#include "cli/tableheader.h"

#include <algorithm>
#include <cctype>

#include "calc/blanks.h"

namespace cli {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return !b.empty() && std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A unit as people type it: no case, no blanks, "²" as 2 and no product sign, so
// "kN·cm", "kN.cm" and "kncm" are one unit.
std::string UnitKey(std::string_view unit) {
  std::string key;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(unit[i]);
    if (unit.substr(i, 2) == "²") {
      key += '2';
      ++i;
    } else if (unit.substr(i, 2) == "·") {
      ++i;
    } else if (c == '.' || c == '*' || c == ' ') {
      continue;
    } else {
      key += static_cast<char>(std::tolower(c));
    }
  }
  return key;
}

struct NameAndUnit {
  std::string_view name;
  std::optional<std::string_view> unit;
};

// "b (cm)" gives b and cm; a name without a closing ")" keeps its text.
NameAndUnit Split(std::string_view text) {
  text = modRun::TrimBlanks(text);
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || text.back() != ')') return {text, std::nullopt};
  return {modRun::TrimBlanks(text.substr(0, open)),
          modRun::TrimBlanks(text.substr(open + 1, text.size() - open - 2))};
}

}  // namespace

std::variant<TableHeader, std::string> ReadHeader(std::vector<std::string> names,
                                                  const std::vector<InputColumn>& known) {
  // A separator after the last name leaves an empty last column: spreadsheets do that.
  if (names.size() > 1 && modRun::IsBlank(names.back())) names.pop_back();
  TableHeader header;
  header.names = names;
  header.positions.assign(known.size(), std::nullopt);
  for (std::size_t position = 0; position < names.size(); ++position) {
    const NameAndUnit split = Split(names[position]);
    const auto column = std::find_if(known.begin(), known.end(), [&](const InputColumn& k) {
      return SameName(k.name, split.name) || SameName(k.alias, split.name);
    });
    if (column == known.end()) continue;
    const std::string name(column->name);
    if (split.unit && UnitKey(*split.unit) != UnitKey(column->unit)) {
      if (column->unit.empty()) return "a coluna \"" + name + "\" não tem unidade";
      return "a coluna \"" + names[position] + "\" está em " + std::string(*split.unit) + ", mas " +
             name + " é lido em " + std::string(column->unit);
    }
    auto& slot = header.positions[static_cast<std::size_t>(column - known.begin())];
    if (slot) return "a coluna \"" + name + "\" aparece duas vezes";
    slot = position;
  }
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (known[i].required && !header.positions[i]) {
      return "falta a coluna obrigatória \"" + std::string(known[i].name) + "\"";
    }
  }
  return header;
}

}  // namespace cli
