#pragma once

#include <string>
#include <string_view>

#include "plot/rgb.h"

namespace plot {

// The colour of a strain domain's part of a curve, from a palette that colour-blind
// readers can tell apart and that survives grey printing. The scan's "2", "3-4" and
// "4a-5" and the full model's "1" to "5" share hues where they overlap ("3" and "3-4"
// alike), so two curves of one section read together; unknown domains are grey.
Rgb DomainColour(std::string_view domain);

// The legend text of a domain: "domínio 2", and for a range "domínios 3 e 4".
std::string DomainLegend(std::string_view domain);

}  // namespace plot
