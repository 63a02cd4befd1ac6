#pragma once

#include <string>
#include <vector>

#include "calc/numberformat.h"
#include "calc/solvesection.h"

namespace cli {

// The quantities of the step that solved the section, one "name: value unit" line
// each, then the scan's domain and the steps each scan took. Rows the solving scan
// does not evaluate keep the record's value and say so.
std::vector<std::string> TraceLines(const modRun::Solution& solved,
                                    const modRun::NumberFormat& format);

}  // namespace cli
