#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "tables/tableheader.h"

namespace tables {

// The column separator of a table, found from its header line when --sep is not given:
// the one of ";", "," and tab the line uses outside quotes; when it uses more than one,
// the one that splits it into the most names of `inputs`; ";" when it uses none. A line
// that leaves the choice open gives the problem, in Portuguese, asking for --sep.
std::variant<char, std::string> DetectSeparator(std::string_view headerLine,
                                                const std::vector<InputColumn>& inputs);

}  // namespace tables
