#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The key a field is remembered by in the settings: the tool's option and the column
// file's key, "hx", "mx-top".
std::string_view KeyOf(nbr::FieldId field);

// What a field left empty takes, as a number and in the user's notation ("1" for γf, "0"
// for an end moment); none for a field without a default.
std::optional<double> DefaultOf(nbr::FieldId field);
std::string DefaultText(nbr::FieldId field, const modRun::NumberFormat& format);

}  // namespace ui
