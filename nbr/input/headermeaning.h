#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "nbr/input/columnfields.h"

namespace nbr {

// A header that names a field, by its key, option, symbol or an alias, with its unit or
// one the field converts: a cell's value times 10^powerOfTen is in the field's unit.
struct HeaderField {
  FieldId field;
  int powerOfTen = 0;
  CellForm form = CellForm::Plain;
};

// A header that is no field and looks like none: the table's own label (Pilar, Obs…).
struct HeaderLabel {};

// A header that is no field but looks like one, or names a field in a unit it does not
// take: the reason in Portuguese, naming the header and the closest field.
struct HeaderRefused {
  std::string text;
  FieldId closest;
};

using HeaderMeaning = std::variant<HeaderField, HeaderLabel, HeaderRefused>;

// What a table's header means. A name that is a field's symbol or name with something
// after it ("Mx1", "Nd_total") or a letter or two away from one ("Mx_tpo") is refused, so
// no column a user meant as a field is passed over as a label; the plain labels of a
// building's tables (Pilar, Pavimento, Nome, Obs, Posição, Combinação…) pass.
HeaderMeaning RecogniseHeader(std::string_view header);

// A header without its unit and the blanks around it: "b (cm)" gives "b".
std::string_view HeaderBareName(std::string_view header);

// The unit a header carries in parentheses, "kN·m" of "Mx (kN·m)"; nullopt for none.
std::optional<std::string_view> HeaderUnit(std::string_view header);

// The letters, added, dropped, changed or swapped, between two texts: "Mx_tpo" is 1 from
// "Mx_topo" (optimal string alignment distance, by bytes).
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace nbr
