#pragma once

#include <optional>
#include <string>

#include "calc/numberformat.h"
#include "cli/options.h"
#include "tables/columntexts.h"

namespace cli {

// The texts given as options: --hx (--h), --hy (--b), --d, --dl, --cover, --caa, --as1,
// --phi, --bars, --stirrup, --agg, --nd, --mx (--md), --my, --interaction, --bar-cost and
// the materials.
tables::ColumnTexts OptionTexts(const ParsedOptions& options);

// The first number option that does not read as a number in the command line's notation
// ("--gamma-f 1,4" under the C locale), as a problem naming the option; nullopt when all
// read. A table checks this once, before its rows, and refuses an unreadable option even
// where every row's own column would take its place: a mistyped option is a usage error.
std::optional<std::string> UnreadableNumberOption(const ParsedOptions& options,
                                                  const modRun::NumberFormat& format);

}  // namespace cli
