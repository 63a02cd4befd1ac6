#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace cli {

// talpex24-cli batch: a table of sections, streamed row by row; returns the exit code.
int RunBatch(const std::vector<std::string>& args, const CommandIo& io);

}  // namespace cli
