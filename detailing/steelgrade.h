#pragma once

#include <optional>
#include <string_view>

#include "nbr/code/anchorage.h"

namespace detailing {

// The steels of NBR 7480 that columns are built with.
enum class SteelGrade { Ca25, Ca50, Ca60 };

std::string_view GradeName(SteelGrade grade);  // "CA-50"
double GradeFyk(SteelGrade grade);             // MPa
nbr::BarSurface GradeSurface(SteelGrade grade);
// The grade of a name, case and hyphen free ("CA-50", "ca50"); none for another name.
std::optional<SteelGrade> SteelGradeNamed(std::string_view name);

// Stirrups and ties of 5 mm are CA-60, as sold; 6,3 mm and more CA-50.
SteelGrade StirrupGrade(double stirrupMm);

}  // namespace detailing
