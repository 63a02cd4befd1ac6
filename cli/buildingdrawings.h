#pragma once

#include <optional>
#include <string>
#include <vector>

#include "building/building.h"
#include "cli/options.h"
#include "detailing/pilardetail.h"

namespace cli {

// building --dxf FOLDER (one DXF per pilar) and --drawings FILE.pdf (the sheets, with the
// building's name, --engineer and today's date in the title block), when asked for; the
// problem, in Portuguese, or nothing.
std::optional<std::string> WriteBuildingDrawings(
    const ParsedOptions& options, const building::Building& building,
    const std::vector<detailing::PilarDetail>& details);

}  // namespace cli
