#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace cli {

// talpex24-cli check: the verdict of NBR 6118 on a column with given bars; one section or
// a table (--table). Returns the exit code: 0 ok, 1 a single section fails, 2 bad usage.
int RunCheck(const std::vector<std::string>& args, const CommandIo& io);

// talpex24-cli design: the bars a column needs by NBR 6118, one section or a table.
int RunDesign(const std::vector<std::string>& args, const CommandIo& io);

}  // namespace cli
