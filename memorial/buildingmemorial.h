#pragma once

// A building's memorial: a summary (the floors, the column schedule, the lances without a
// calculation and why, the steel take-off), then a chapter per pilar: its lances bottom up,
// each with every combination in a table and the governing one's member memorial in full;
// its laps, starters and bar lengths with the formulas and the numbers; its bar list.
//
// The schedule, the bar list and the take-off are given as the tool writes them to their
// files, so the memorial shows the same cells. Parts are made one at a time (partswriter.h),
// so the file grows with the building and the memory does not.

#include <optional>
#include <string>
#include <vector>

#include "building/building.h"
#include "building/buildingdesign.h"
#include "detailing/pilardetail.h"
#include "memorial/csvtable.h"
#include "memorial/memorial.h"

namespace memorial {

// The building's tables, as written to their files.
struct BuildingTables {
  CsvTable schedule;  // one row per lance: every pilar in order, its lances bottom up
  CsvTable bars;      // one row per mark: every pilar in order, its marks in order
  CsvTable takeOff;   // per steel and φ, then the rows of totals, concrete, forms and rate
};

// A designed and detailed building, pilar by pilar in the same order everywhere.
struct BuildingMemorial {
  const building::Building& building;
  const std::vector<building::PilarResult>& results;
  const std::vector<detailing::PilarDetail>& details;
  const BuildingTables& tables;
  building::Continuity continuity = building::Continuity::TopDown;
};

// Today's header of a building's memorial: its title is the building's name, or the
// memorial's default title when the building has none.
MemorialHeader BuildingMemorialHeader(const std::string& name, std::string author,
                                      modRun::NumberFormat format);

// The memorial to `path` as one A4 PDF, written whole or not at all (modPrint::SaveFile);
// the message names the file and the reason. Needs a QGuiApplication.
std::optional<std::string> WriteBuildingMemorial(const std::string& path,
                                                 const BuildingMemorial& memorial,
                                                 const MemorialHeader& header);

// What the memorial says, line by line in its order, without page layout.
std::vector<std::string> BuildingMemorialLines(const BuildingMemorial& memorial,
                                               const MemorialHeader& header);

}  // namespace memorial
