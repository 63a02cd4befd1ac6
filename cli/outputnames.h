#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "report/overinput.h"

namespace cli {

// What the tool checks of the files it is asked to write, before it writes any.

// The output options that name files: --pdf, --csv, --svg, --dxf.
inline constexpr std::string_view kFileOutputs[] = {"pdf", "csv", "svg", "dxf"};

using modPrint::WritesOverInput;

// The problem, in Portuguese, when an output option names the input: nothing may be
// written then, so the input stays as it is.
std::optional<std::string> OutputOverInput(const ParsedOptions& options, const std::string& input);

// The same for the column file of --column: writing over it would lose the column.
std::optional<std::string> OutputOverColumnFile(const ParsedOptions& options,
                                                const std::string& column);

// A warning, in Portuguese, when the memorial's name does not end in .pdf (any case).
std::optional<std::string> PdfNameWarning(const std::string& path);

// What a command checks before it reads or writes anything: the problem when an output
// names its input (none without one), and the warning of a --pdf name, written to `err`.
std::optional<std::string> CheckOutputNames(const ParsedOptions& options,
                                            const std::optional<std::string>& input,
                                            std::ostream& err);

}  // namespace cli
