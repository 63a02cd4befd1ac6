/*
 * Builds each of the building's three tables from the tables module's header and row makers, so
 * the tool's files, the window and the memorial all get the same cells.
 */
#include "memorial/buildingtables.h"

#include "tables/buildingbars.h"
#include "tables/buildingschedule.h"

namespace memorial {

std::vector<std::string> BuildingTableHeader(BuildingTableKind kind) {
  switch (kind) {
    case BuildingTableKind::Schedule:
      return tables::ScheduleHeader();
    case BuildingTableKind::BarsList:
      return tables::BarsListHeader();
    case BuildingTableKind::TakeOff:
      break;
  }
  // TakeOff falls out of the switch to here, as does any value that none of the cases names, so
  // both get the take-off header.
  return tables::TakeOffHeader();
}

CsvTable BuildingTableOf(BuildingTableKind kind, const building::Building& building,
                         const std::vector<building::PilarResult>& results,
                         const std::vector<detailing::PilarDetail>& details,
                         const modRun::NumberFormat& format, double losses) {
  CsvTable table{BuildingTableHeader(kind), {}};
  switch (kind) {
    case BuildingTableKind::Schedule:
      table.rows = tables::ScheduleRows(building, results, details, format);
      break;
    case BuildingTableKind::BarsList:
      table.rows = tables::BarsListRows(details, format);
      break;
    case BuildingTableKind::TakeOff:
      // When TakeOffOf gives no total, the table keeps its header and has no rows.
      if (const auto total = detailing::TakeOffOf(details, losses)) {
        table.rows = tables::TakeOffRows(*total, format);
      }
      break;
  }
  return table;
}

}  // namespace memorial
