#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/numberformat.h"
#include "nbr/input/columnfields.h"

namespace memorial {

// Numbers in the memorial's sentences and tables, in the user's notation: four
// significant digits as in the tool's sentences, or fixed decimals where a quantity reads
// better so (a utilisation, a ratio).
std::string Number(double value, const modRun::NumberFormat& format);
std::string Fixed(double value, int decimals, const modRun::NumberFormat& format);

// A utilisation and a capacity read as the tool's table reads them
// (calc/roundednumber.h): 0,001 rounded up, whole kN·cm rounded down.
std::string Utilisation(double value, const modRun::NumberFormat& format);
std::string Capacity(double value, const modRun::NumberFormat& format);
// A required area (As,calc) in cm², as the tool's As_calc: 0,01 cm² rounded up.
std::string RequiredArea(double value, const modRun::NumberFormat& format);

// "12,5 cm"; the bare number when the unit is empty.
std::string Amount(double value, std::string_view unit, const modRun::NumberFormat& format);

// An input as the column's schema writes it: its symbol ("Mx,topo"), and its value in its
// unit ("700 kN" for Nd), so the memorial's data read as the forms and the tool name them.
std::string FieldSymbol(nbr::FieldId field);
std::string FieldAmount(nbr::FieldId field, double value, const modRun::NumberFormat& format);

// "b = 12,5 cm"
std::string Quantity(std::string_view symbol, double value, std::string_view unit,
                     const modRun::NumberFormat& format);

// A count and its noun: "1 pilar", "3 pilares".
std::string Plural(std::size_t count, const char* one, const char* many);

// A strain (a fraction) in per mille: 0.0035 gives "3,5 ‰".
std::string PerMille(double strain, const modRun::NumberFormat& format);

}  // namespace memorial
