#pragma once

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/material/materials.h"

namespace memorial {

// The concrete with its class parameters, the steel and the diagram used, each value
// with how it was found: given by the user or derived (NBR 6118:2014, 8.2.10.1, 17.2.2).
Table MaterialsTable(const nbr::Materials& materials, const nbr::MaterialChoices& choices,
                     const modRun::NumberFormat& format);

// The concrete diagram's name in the memorial: "retangular" or "parábola-retângulo".
std::string DiagramName(nbr::StressBlock block);

}  // namespace memorial
