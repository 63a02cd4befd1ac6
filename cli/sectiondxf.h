#pragma once

#include <optional>
#include <string>

#include "nbr/member/columnanswer.h"

namespace cli {

// What --dxf did with a single column's answer.
struct DxfOutcome {
  std::optional<std::string> error;    // the file could not be written: exit 2
  std::optional<std::string> warning;  // nothing to draw (a design without bars)
};

// The section of the answer at 1:25 written as a DXF file at `path`.
DxfOutcome WriteSectionDxf(const std::string& path, const nbr::ColumnAnswer& result);

// A warning, in Portuguese, when the drawing's name does not end in .dxf (any case).
std::optional<std::string> DxfNameWarning(const std::string& path);

}  // namespace cli
