#pragma once

#include <string>
#include <vector>

#include "building/building.h"
#include "building/buildingdesign.h"
#include "calc/numberformat.h"
#include "detailing/pilardetail.h"
#include "detailing/takeoff.h"
#include "memorial/csvtable.h"

namespace memorial {

// The building's tables as the tool writes them to their files, made here alone so that
// the tool's files, the window's tabs and exports and the memorial show the same cells.
enum class BuildingTableKind { Schedule, BarsList, TakeOff };

// The table's header, the first line of its file.
std::vector<std::string> BuildingTableHeader(BuildingTableKind kind);

// The table of a designed and detailed building, numbers in `format`. The take-off counts
// `losses` (a fraction) and has no rows when they give none (detailing::TakeOffOf).
CsvTable BuildingTableOf(BuildingTableKind kind, const building::Building& building,
                         const std::vector<building::PilarResult>& results,
                         const std::vector<detailing::PilarDetail>& details,
                         const modRun::NumberFormat& format,
                         double losses = detailing::kDefaultLosses);

}  // namespace memorial
