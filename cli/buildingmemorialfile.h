#pragma once

#include <optional>
#include <string>

#include "calc/numberformat.h"
#include "cli/options.h"
#include "memorial/buildingmemorial.h"

namespace cli {

// building --pdf FILE: the building's memorial, titled with the building's name and signed
// with --engineer, when asked for; the problem, in Portuguese, or nothing.
std::optional<std::string> WriteBuildingMemorialFile(const ParsedOptions& options,
                                                     const memorial::BuildingMemorial& memorial,
                                                     const modRun::NumberFormat& format);

}  // namespace cli
