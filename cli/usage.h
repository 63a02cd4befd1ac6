#pragma once

#include <string>

#include "calc/numberformat.h"

namespace cli {

// The --help texts of the tool and of each command, in Portuguese, with the defaults
// written in the user's number format.
std::string ToolHelp();
std::string CalcHelp(const modRun::NumberFormat& format);
std::string BatchHelp(const modRun::NumberFormat& format);
std::string DiagramHelp(const modRun::NumberFormat& format);
std::string CheckHelp(const modRun::NumberFormat& format);
std::string DesignHelp(const modRun::NumberFormat& format);

}  // namespace cli
