#include "cli/buildingdrawings.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>

#include "building/buildingdetail.h"
#include "cli/outputnames.h"

namespace cli {

std::vector<PilarDrawing> PilarDrawingsOf(const building::Building& building,
                                          const std::vector<building::PilarResult>& results,
                                          const std::vector<detailing::PilarDetail>& details) {
  std::vector<PilarDrawing> drawings;
  for (std::size_t i = 0; i < building.pilares.size() && i < results.size() && i < details.size();
       ++i) {
    const building::Pilar& pilar = building.pilares[i];
    PilarDrawing drawing{{pilar.name, {}}, details[i]};
    for (std::size_t k = 0;
         k < pilar.lances.size() && k < results[i].lances.size() && k < details[i].lances.size();
         ++k) {
      drawing.input.lances.push_back(
          building::DetailInputOf(building, pilar.lances[k], results[i].lances[k]));
    }
    drawings.push_back(std::move(drawing));
  }
  return drawings;
}

std::optional<std::string> WriteBuildingDrawings(
    const ParsedOptions& options, const building::Building& building,
    const std::vector<building::PilarResult>& results,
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
  const std::vector<PilarDrawing> drawings = PilarDrawingsOf(building, results, details);
  if (folder) {
    std::vector<std::string> inputs;
    for (const char* input : {"table", "project"}) {
      if (const auto path = options.value(input)) inputs.push_back(*path);
    }
    if (auto problem = WritePilarDxfs(*folder, drawings, inputs)) return problem;
  }
  if (sheets) {
    // Qt draws PDF text with the fonts a QGuiApplication brings.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
      return "não foi possível escrever as folhas: falta a aplicação gráfica do Qt";
    }
    const memorial::SheetTitle title{building.name, options.value("engineer").value_or(""),
                                     QDate::currentDate().toString("dd/MM/yyyy").toStdString(),
                                     "talpex24 " TALPEX24_VERSION};
    if (auto problem = WritePilarSheets(*sheets, drawings, title)) return problem;
  }
  return std::nullopt;
}

}  // namespace cli
