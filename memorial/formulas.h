#pragma once

#include <string>
#include <string_view>

#include "calc/numberformat.h"

namespace memorial {

// The standard's formulas as the memorial writes them, their coefficients taken from
// nbr/code/coefficients.h, in the user's notation.

// "Nd·(1,5 + 0,03·hx)": `force` the force's name, `height` the side's.
std::string MinimumMomentFormula(std::string_view force, std::string_view height,
                                 const modRun::NumberFormat& format);

// "1,95 − 0,05·bmin"
std::string GammaNFormula(const modRun::NumberFormat& format);

// "max(0,15·Nd/fyd; 0,004·Ac)"
std::string MinimumSteelFormula(std::string_view force, const modRun::NumberFormat& format);

// "25 + 12,5·e1/h", without the division by αb.
std::string Lambda1Numerator(std::string_view eccentricity, std::string_view height,
                             const modRun::NumberFormat& format);

// "0,005/(h·(ν + 0,5)) ≤ 0,005/h"
std::string CurvatureFormula(const modRun::NumberFormat& format);

}  // namespace memorial
