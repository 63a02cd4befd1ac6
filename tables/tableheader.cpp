#include "tables/tableheader.h"

#include <algorithm>

#include "calc/blanks.h"
#include "nbr/input/headermeaning.h"

namespace tables {
namespace {

// The field a known column reads: its name is a field's key or alias.
std::optional<nbr::FieldId> FieldOfColumn(const InputColumn& column) {
  const auto meaning = nbr::RecogniseHeader(column.name);
  if (const auto* field = std::get_if<nbr::HeaderField>(&meaning)) return field->field;
  return std::nullopt;
}

std::optional<std::size_t> ColumnOfField(nbr::FieldId field,
                                         const std::vector<InputColumn>& known) {
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (FieldOfColumn(known[i]) == field) return i;
  }
  return std::nullopt;
}

// A suffix the tool adds to a result name that would repeat an input: "_dim", "_verif2".
std::string_view WithoutDistinctSuffix(std::string_view name) {
  for (const std::string_view suffix : {"_dim", "_verif"}) {
    const std::size_t at = name.rfind(suffix);
    if (at == std::string_view::npos || at == 0) continue;
    const std::string_view rest = name.substr(at + suffix.size());
    if (std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return name.substr(0, at);
    }
  }
  return name;
}

// Other names people write for the columns a command reads that are not fields of a
// column (a building's lance height, floor order and combination).
struct OwnColumnName {
  std::string_view written;
  std::string_view column;
};
constexpr OwnColumnName kOwnColumnNames[] = {
    {"altura", "L"},    {"pé-direito", "L"},          {"pe-direito", "L"},
    {"nível", "nivel"}, {"combinacao", "Combinação"},
};

// A known column that is no field of a column, named by `headerName` (its name or another
// name for it, with its unit or none).
std::optional<std::size_t> OwnColumnOf(std::string_view headerName,
                                       const std::vector<InputColumn>& known) {
  const std::string name = FoldedName(nbr::HeaderBareName(headerName));
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (FieldOfColumn(known[i])) continue;
    const std::string column = FoldedName(known[i].name);
    if (name == column) return i;
    for (const OwnColumnName& other : kOwnColumnNames) {
      if (FoldedName(other.written) == name && FoldedName(other.column) == column) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view BareName(std::string_view headerName) { return nbr::HeaderBareName(headerName); }

bool Passes(std::string_view headerName, const PassingNames& passing) {
  const std::string_view bare = BareName(headerName);
  const std::string whole = FoldedName(modRun::TrimBlanks(headerName));
  const std::string name = FoldedName(bare);
  const std::string plain = FoldedName(WithoutDistinctSuffix(bare));
  const auto folded = [](const std::string& text) { return FoldedName(modRun::TrimBlanks(text)); };
  if (std::any_of(passing.named.begin(), passing.named.end(), [&](const std::string& pass) {
        return folded(pass) == whole || folded(pass) == name;
      })) {
    return true;
  }
  return std::any_of(
      passing.written.begin(), passing.written.end(), [&](const std::string& result) {
        if (plain != name) return folded(result) == plain;
        // Recognised only for the result of the same name: recognising a name that is no
        // field measures it against every field's names.
        return folded(result) == name &&
               !std::holds_alternative<nbr::HeaderField>(nbr::RecogniseHeader(result));
      });
}

std::optional<std::size_t> KnownColumnOf(std::string_view headerName,
                                         const std::vector<InputColumn>& known) {
  const auto meaning = nbr::RecogniseHeader(headerName);
  const auto* field = std::get_if<nbr::HeaderField>(&meaning);
  if (field == nullptr) {
    // A unit the field does not take still names the column.
    const auto bare = nbr::RecogniseHeader(BareName(headerName));
    field = std::get_if<nbr::HeaderField>(&bare);
    if (field == nullptr) return std::nullopt;
    return ColumnOfField(field->field, known);
  }
  return ColumnOfField(field->field, known);
}

std::variant<TableHeader, std::string> ReadHeader(std::vector<std::string> names,
                                                  const std::vector<InputColumn>& known,
                                                  const PassingNames& passing) {
  // A separator after the last name leaves an empty last column: spreadsheets do that.
  if (names.size() > 1 && modRun::IsBlank(names.back())) names.pop_back();
  TableHeader header;
  header.names = names;
  header.positions.assign(known.size(), std::nullopt);
  header.readings.assign(known.size(), {});
  for (std::size_t position = 0; position < names.size(); ++position) {
    if (Passes(names[position], passing)) continue;
    if (const auto own = OwnColumnOf(names[position], known)) {
      const InputColumn& input = known[*own];
      const auto unit = nbr::HeaderUnit(names[position]);
      if (unit && FoldedName(*unit) != FoldedName(input.unit)) {
        const std::string quoted = "a coluna \"" + names[position] + "\"";
        if (input.unit.empty())
          return quoted + " tem unidade, mas " + std::string(input.name) + " não tem";
        return quoted + " está em " + std::string(*unit) + ", mas " + std::string(input.name) +
               " é lido em " + std::string(input.unit);
      }
      auto& slot = header.positions[*own];
      if (slot) return "a coluna \"" + std::string(input.name) + "\" aparece duas vezes";
      slot = position;
      continue;
    }
    const nbr::HeaderMeaning meaning = nbr::RecogniseHeader(names[position]);
    if (const auto* refused = std::get_if<nbr::HeaderRefused>(&meaning)) {
      // A unit the column does not take, told in the command's own name for it.
      const auto bare = nbr::RecogniseHeader(BareName(names[position]));
      const auto* named = std::get_if<nbr::HeaderField>(&bare);
      const auto column = named ? ColumnOfField(named->field, known) : std::nullopt;
      if (!column) {
        // A look-alike is pointed to the column as this command names it.
        const auto meant = ColumnOfField(refused->closest, known);
        if (named || !meant) return refused->text;
        return "coluna “" + std::string(modRun::TrimBlanks(names[position])) +
               "” não reconhecida: quis dizer " + std::string(known[*meant].name) + "?";
      }
      const InputColumn& input = known[*column];
      const std::string quoted = "a coluna \"" + names[position] + "\"";
      if (input.unit.empty())
        return quoted + " tem unidade, mas " + std::string(input.name) + " não tem";
      return quoted + " está em " + std::string(nbr::HeaderUnit(names[position]).value_or("")) +
             ", mas " + std::string(input.name) + " é lido em " + std::string(input.unit);
    }
    const auto* field = std::get_if<nbr::HeaderField>(&meaning);
    if (field == nullptr) continue;
    const auto column = ColumnOfField(field->field, known);
    if (!column) {
      return "a coluna “" + std::string(modRun::TrimBlanks(names[position])) + "” (" +
             std::string(nbr::FieldOf(field->field).key) + ") não é lida por este comando";
    }
    const std::string name(known[*column].name);
    auto& slot = header.positions[*column];
    if (slot && (header.readings[*column].form == CellForm::Characteristic) !=
                    (field->form == CellForm::Characteristic)) {
      // The design force beside the characteristic one: which is meant cannot be told.
      const bool characteristicFirst = header.readings[*column].form == CellForm::Characteristic;
      const std::string first(BareName(names[*slot]));
      const std::string again(BareName(names[position]));
      const std::string& given = characteristicFirst ? first : again;
      return "a tabela dá " + (characteristicFirst ? again : first) + " e " + given +
             ": dê uma só (" + given + " é multiplicada por gamma_f)";
    }
    if (slot) {
      const std::string first(modRun::TrimBlanks(names[*slot]));
      const std::string again(modRun::TrimBlanks(names[position]));
      return "a coluna \"" + name + "\" aparece duas vezes" +
             (first == again ? "" : " (\"" + first + "\" e \"" + again + "\")");
    }
    slot = position;
    header.readings[*column] = {field->form, field->powerOfTen};
  }
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (known[i].required && !header.positions[i]) {
      return "falta a coluna obrigatória \"" + std::string(known[i].name) + "\"";
    }
  }
  return header;
}

}  // namespace tables
