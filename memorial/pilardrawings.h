#pragma once

#include <optional>
#include <string>
#include <vector>

#include "detailing/pilardetail.h"
#include "memorial/drawingsheets.h"

namespace memorial {

// Each pilar is drawn from its detail and the inputs the detail was made from (every
// lance's section, bars, stirrups and ties as its design chose them).
//
// One DXF per pilar in `folder` (made when missing), named by the pilar made safe
// (cad::UniqueFileNames) and ".dxf", each written whole; the problem, in Portuguese, at the
// first one that could not be written, or that would be one of the `inputs` files (then
// nothing more is written).
std::optional<std::string> WritePilarDxfs(const std::string& folder,
                                          const std::vector<detailing::PilarDetail>& pilares,
                                          const std::vector<std::string>& inputs = {});

// The title block of sheets drawn today by this program.
SheetTitle TodaysSheetTitle(const std::string& building, const std::string& engineer);

// The PDF sheets of the pilares (SheetsOf each), with the title block's `title`. Needs a
// QGuiApplication.
std::optional<std::string> WritePilarSheets(const std::string& path,
                                            const std::vector<detailing::PilarDetail>& pilares,
                                            const SheetTitle& title);

}  // namespace memorial
