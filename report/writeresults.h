#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/numberformat.h"

namespace modPrint {

// D/ZEMPRA/ZEMPRA.TXT under the working directory, with the platform's separator.
std::string DefaultResultsPath();

// The fifteen lines of the results file, without line ends: twelve "label=value"
// lines of the last successful calculation (labels alone before any), then three
// empty lines.
std::vector<std::string> ResultsLines(const std::optional<modRun::Results>& last,
                                      const modRun::NumberFormat& format);

// Replaces the file atomically (never a half-written or lost earlier file) and creates
// no folders. nullopt on success; otherwise a Portuguese message naming the file and
// the reason, for the caller to show.
std::optional<std::string> WriteResults(const std::optional<modRun::Results>& last,
                                        const modRun::NumberFormat& format,
                                        const std::string& path = DefaultResultsPath());

}  // namespace modPrint
