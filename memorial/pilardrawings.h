#pragma once

#include <optional>
#include <string>
#include <vector>

#include "building/building.h"
#include "building/buildingdesign.h"
#include "detailing/pilardetail.h"
#include "memorial/drawingsheets.h"

namespace memorial {

// A pilar as its drawings need it: what it was detailed from, and the detail.
struct PilarDrawing {
  detailing::PilarDetailInput input;
  detailing::PilarDetail detail;
};

// Each pilar of a designed building as its drawings need it: every lance's section, bars,
// stirrups and ties as its design chose them (the bars the detail was made from), with
// the detail itself.
std::vector<PilarDrawing> PilarDrawingsOf(const building::Building& building,
                                          const std::vector<building::PilarResult>& results,
                                          const std::vector<detailing::PilarDetail>& details);

// One DXF per pilar in `folder` (made when missing), named by the pilar made safe
// (cad::UniqueFileNames) and ".dxf", each written whole; the problem, in Portuguese, at the
// first one that could not be written, or that would be one of the `inputs` files (then
// nothing more is written).
std::optional<std::string> WritePilarDxfs(const std::string& folder,
                                          const std::vector<PilarDrawing>& pilares,
                                          const std::vector<std::string>& inputs = {});

// The title block of sheets drawn today by this program.
SheetTitle TodaysSheetTitle(const std::string& building, const std::string& engineer);

// The PDF sheets of the pilares (SheetsOf each), with the title block's `title`. Needs a
// QGuiApplication.
std::optional<std::string> WritePilarSheets(const std::string& path,
                                            const std::vector<PilarDrawing>& pilares,
                                            const SheetTitle& title);

}  // namespace memorial
