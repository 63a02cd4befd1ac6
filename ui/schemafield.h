#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/input/columnfields.h"

namespace ui {

// What the dialogs show and check of a field, read from the column's schema
// (nbr/input/columnfields.h), so that no dialog lists a field's name, unit, range or default.
// A number below the field's least is told as the tool tells it (tables/fieldrange.h).

// The symbol the dialogs' labels and messages give a field: "le,x", "Mx,topo" …
std::string_view SymbolOf(nbr::FieldId field);

// The caption of a field's box: its symbol and its unit, "Mx,topo (kN·cm)".
std::string CaptionOf(nbr::FieldId field);

// What a field's box says when the pointer rests on it: the schema's tip.
QString TipOf(nbr::FieldId field);

// What the count of bars on each face of length `side` (hx or hy) says when the pointer
// rests on it: the schema's tip.
QString BarCountTipOf(nbr::FieldId side);

// The key a field is remembered by in the settings: the tool's option and the column
// file's key, "hx", "mx-top".
std::string_view KeyOf(nbr::FieldId field);

// A value a form offers for a field, as its combo box shows it and as it is kept: "C25"
// and "25" for the concrete; "CA-50"; "Retangular" and "retangular".
struct OfferedValue {
  std::string shown;
  std::string value;
};

// The values the schema lists for a field's combo box, in its order, each once, shown by
// the schema's label.
std::vector<OfferedValue> OfferedValues(nbr::FieldId field);

// Whether `value` is one of the field's offered values; the settings take nothing else.
bool IsOffered(nbr::FieldId field, std::string_view value);

// What a field left empty takes, as a number and in the user's notation ("1" for γf, "0"
// for an end moment); none for a field without a default.
std::optional<double> DefaultOf(nbr::FieldId field);
std::string DefaultText(nbr::FieldId field, const modRun::NumberFormat& format);

}  // namespace ui
