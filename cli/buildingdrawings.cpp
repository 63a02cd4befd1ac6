/*
 * Writes a building's pilar drawings when asked for: the DXF files into the --dxf folder and the
 * PDF sheets into the --drawings file. It returns the first problem as Portuguese text, or nullopt
 * when all went well or nothing was asked for. The sheets path is checked against the --table and
 * --project inputs before anything is written. DXFs are written before sheets, so a DXF problem
 * stops the run before any sheet exists.
 */
#include "cli/buildingdrawings.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "cli/outputnames.h"
#include "memorial/pilardrawings.h"

namespace cli {

std::optional<std::string> WriteBuildingDrawings(
    const ParsedOptions& options, const building::Building& building,
    const std::vector<detailing::PilarDetail>& details) {
  const auto folder = options.value("dxf");
  const auto sheets = options.value("drawings");
  if (!folder && !sheets) return std::nullopt;
  // The building's own file is never written over.
  if (sheets) {
    for (const char* input : {"table", "project"}) {
      const auto path = options.value(input);
      if (path && WritesOverInput(*sheets, *path)) {
        return "--drawings \"" + *sheets + "\" é o próprio arquivo de --" + input +
               "; escolha outro nome para não apagá-lo";
      }
    }
  }
  if (folder) {
    std::vector<std::string> inputs;
    for (const char* input : {"table", "project"}) {
      if (const auto path = options.value(input)) inputs.push_back(*path);
    }
    // The DXF writer is given every input path that was typed, beside the details.
    if (auto problem = memorial::WritePilarDxfs(*folder, details, inputs)) return problem;
  }
  if (sheets) {
    // Qt draws PDF text with the fonts a QGuiApplication brings.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
      return "não foi possível escrever as folhas: falta a aplicação gráfica do Qt";
    }
    const memorial::SheetTitle title =
        memorial::TodaysSheetTitle(building.name, options.value("engineer").value_or(""));
    if (auto problem = memorial::WritePilarSheets(*sheets, details, title)) return problem;
  }
  return std::nullopt;
}

}  // namespace cli
