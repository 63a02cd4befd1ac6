#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace cli {

// talpex24-cli diagram: the section's N-M interaction curve; returns the exit code.
int RunDiagram(const std::vector<std::string>& args, const CommandIo& io);

}  // namespace cli
