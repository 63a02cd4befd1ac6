#pragma once

#include <vector>

#include "cad/columnsection.h"
#include "nbr/code/check.h"

namespace cad {

// The inner rows of a face (1 ≤ i ≤ count − 2) whose bars nbr::TiesOf finds unprotected
// by the stirrup: those in the middle, the protected ones lying next to the corners.
// `tied` is the number of them on the two faces together, as TiesOf counts.
std::vector<int> TiedRows(int count, int tied);

// The section of a check as drawn: its bars (one group, "6 φ16"), the stirrup at the
// cover (given, or where d' puts it around the bars), the ties where TiesOf needs them.
ColumnSection SectionOfCheck(const nbr::CheckResult& check);

}  // namespace cad
