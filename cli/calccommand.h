#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace cli {

// talpex24-cli calc: one section; returns the exit code.
int RunCalc(const std::vector<std::string>& args, const CommandIo& io);

}  // namespace cli
