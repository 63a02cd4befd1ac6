#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace cli {

// talpex24-cli building: a building's columns, every lance over its floors and
// combinations, written as the column schedule.
int RunBuilding(const std::vector<std::string>& args, const CommandIo& io);

}  // namespace cli
