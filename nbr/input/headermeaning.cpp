#include "nbr/input/headermeaning.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nbr {
namespace {

// Labels that offices' tables carry beside a column's fields. They pass whatever rule
// below would take them for a near miss.
constexpr std::string_view kPlainLabels[] = {
    "Pilar",      "Pilares", "Pavimento",  "Pav",     "Nome",  "Obs",   "Observação", "Posição",
    "Combinação", "Comb",    "Nivel",      "Andar",   "Piso",  "Lance", "Descrição",  "Tipo",
    "Caso",       "Eixo",    "Grupo",      "Seção",   "Id",    "Ref",   "Referência", "Comentário",
    "L",          "altura",  "pé-direito", "Prumada", "Ações",
};

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Every name a field is known by, as NameKey folds it.
struct KnownName {
  FieldId field;
  std::string key;
  CellForm form = CellForm::Plain;
};

const std::vector<KnownName>& KnownNames() {
  static const std::vector<KnownName> names = [] {
    std::vector<KnownName> all;
    for (const ColumnField& field : ColumnFields()) {
      for (const std::string_view name : {field.key, field.option, field.symbol}) {
        if (!name.empty()) all.push_back({field.id, NameKey(name)});
      }
      for (const Alias& alias : field.aliases) {
        all.push_back({field.id, NameKey(alias.written), alias.form});
      }
    }
    return all;
  }();
  return names;
}

bool IsPlainLabel(const std::string& key) {
  return std::any_of(std::begin(kPlainLabels), std::end(kPlainLabels),
                     [&](std::string_view label) { return NameKey(label) == key; });
}

// The field a name not quite any field's stands closest to. It looks like a field when it
// starts with a field's name of two letters or more ("Mx1", "Nd_total"), or is an edit or
// two from a name of three letters or more (one for names up to five letters): "Mx_tpo".
// Of the names it looks like, the one fewest edits away is the closest.
std::optional<FieldId> NearMiss(const std::string& key) {
  std::optional<FieldId> closest;
  std::size_t nearest = 0;
  for (const KnownName& name : KnownNames()) {
    const bool prefix =
        name.key.size() >= 2 && key.size() > name.key.size() && key.starts_with(name.key);
    const std::size_t distance = EditDistance(key, name.key);
    const bool near =
        key.size() >= 3 && name.key.size() >= 3 && distance <= (name.key.size() <= 5 ? 1u : 2u);
    if ((prefix || near) && (!closest || distance < nearest)) {
      closest = name.field;
      nearest = distance;
    }
  }
  return closest;
}

std::string Quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

std::string UnitsOf(const ColumnField& field) {
  std::string units(field.unit);
  for (const OtherUnit& other : field.otherUnits) {
    units += (&other == &field.otherUnits.back() ? " ou " : ", ") + std::string(other.unit);
  }
  return units;
}

}  // namespace

std::string_view HeaderBareName(std::string_view header) {
  const std::string_view text = Trimmed(header);
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || text.back() != ')') return text;
  return Trimmed(text.substr(0, open));
}

std::optional<std::string_view> HeaderUnit(std::string_view header) {
  const std::string_view text = Trimmed(header);
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || text.back() != ')') return std::nullopt;
  return Trimmed(text.substr(open + 1, text.size() - open - 2));
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Three rows of the table of distances between prefixes: two back for a swap.
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    // Every entry of `row` is written again on the next pass: the rows turn round.
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

HeaderMeaning RecogniseHeader(std::string_view header) {
  const std::string_view bare = HeaderBareName(header);
  const std::string key = NameKey(bare);
  if (key.empty()) return HeaderLabel{};
  const auto known = std::find_if(KnownNames().begin(), KnownNames().end(),
                                  [&](const KnownName& name) { return name.key == key; });
  if (known == KnownNames().end()) {
    if (IsPlainLabel(key)) return HeaderLabel{};
    const auto closest = NearMiss(key);
    if (!closest) return HeaderLabel{};
    return HeaderRefused{"coluna " + Quoted(Trimmed(header)) + " não reconhecida: quis dizer " +
                             std::string(FieldOf(*closest).key) + "?",
                         *closest};
  }
  const ColumnField& field = FieldOf(known->field);
  const std::optional<std::string_view> unit = HeaderUnit(header);
  if (!unit) return HeaderField{field.id, 0, known->form};
  if (field.unit.empty()) {
    return HeaderRefused{"a coluna " + Quoted(Trimmed(header)) + " tem unidade, mas " +
                             std::string(field.key) + " não tem",
                         field.id};
  }
  const std::optional<int> powerOfTen = PowerOfTenFor(field.id, *unit);
  if (!powerOfTen) {
    return HeaderRefused{"a coluna " + Quoted(Trimmed(header)) + " está em " + std::string(*unit) +
                             ", mas " + std::string(field.key) + " é lido em " + UnitsOf(field),
                         field.id};
  }
  return HeaderField{field.id, *powerOfTen, known->form};
}

}  // namespace nbr
