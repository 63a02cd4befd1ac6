#pragma once

#include "cli/options.h"
#include "tables/columntexts.h"

namespace cli {

// The texts given as options: --hx (--h), --hy (--b), --d, --dl, --cover, --caa, --as1,
// --phi, --bars, --stirrup, --agg, --nd, --mx (--md), --my, --interaction, --bar-cost and
// the materials.
tables::ColumnTexts OptionTexts(const ParsedOptions& options);

}  // namespace cli
