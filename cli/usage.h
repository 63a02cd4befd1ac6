#pragma once

#include <string_view>

namespace cli {

// The --help texts of the tool and of each command.
extern const std::string_view kToolHelp;
extern const std::string_view kCalcHelp;
extern const std::string_view kBatchHelp;
extern const std::string_view kDiagramHelp;

}  // namespace cli
