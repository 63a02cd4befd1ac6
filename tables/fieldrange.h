#pragma once

#include <string>

#include "calc/numberformat.h"
#include "nbr/input/columnfields.h"

namespace tables {

// Why a number is below the field's own least value in the schema ("deve ser maior que 0",
// "deve ser ao menos 1" for γf), in the user's notation; empty when it is not. The tool and
// the dialogs say it alike, after the field's symbol.
std::string OutOfRange(nbr::FieldId field, double value, const modRun::NumberFormat& format);

}  // namespace tables
