#pragma once

#include <optional>
#include <string>
#include <vector>

#include "detailing/pilardetail.h"
#include "memorial/drawingsheets.h"

namespace cli {

// A pilar as its drawings need it: what it was detailed from, and the detail.
struct PilarDrawing {
  detailing::PilarDetailInput input;
  detailing::PilarDetail detail;
};

// One DXF per pilar in `folder` (made when missing), named by the pilar made safe
// (cad::UniqueFileNames) and ".dxf", each written whole; the problem, in Portuguese, at the
// first one that could not be written, or that would be one of the `inputs` files (then
// nothing more is written).
std::optional<std::string> WritePilarDxfs(const std::string& folder,
                                          const std::vector<PilarDrawing>& pilares,
                                          const std::vector<std::string>& inputs = {});

// The PDF sheets of the pilares, one each, with the title block's `title`.
std::optional<std::string> WritePilarSheets(const std::string& path,
                                            const std::vector<PilarDrawing>& pilares,
                                            const memorial::SheetTitle& title);

}  // namespace cli
