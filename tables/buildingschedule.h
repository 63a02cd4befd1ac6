#pragma once

#include <string>
#include <vector>

#include "building/buildingdesign.h"
#include "calc/numberformat.h"
#include "detailing/pilardetail.h"

namespace tables {

// The column schedule's header: one row per lance, bottom to top within each pilar.
std::vector<std::string> ScheduleHeader();

// The rows of the schedule, numbers in the user's format and rounded toward the safe side
// as design --table rounds them; the lap at each lance's base from its detail (none on the
// first lance, which laps on the foundation's starters of the bar list). A lance that
// fails or is refused, by the design or by its bars (one longer than a commercial bar),
// keeps its row, with the reason in status.
std::vector<std::vector<std::string>> ScheduleRows(
    const building::Building& building, const std::vector<building::PilarResult>& results,
    const std::vector<detailing::PilarDetail>& details, const modRun::NumberFormat& format);

// Whether every lance passes, its bars included.
bool AllPass(const std::vector<building::PilarResult>& results,
             const std::vector<detailing::PilarDetail>& details);

}  // namespace tables
