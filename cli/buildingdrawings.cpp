#include "cli/buildingdrawings.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>

#include "cli/outputnames.h"

namespace cli {
namespace {

// What a lance's drawing needs of its design; a lance without bars only its outline.
detailing::LanceDetailInput DrawnLance(const building::Building& b, const building::Lance& lance,
                                       const building::LanceResult& result,
                                       const detailing::LanceDetail& detail) {
  detailing::LanceDetailInput in;
  in.floor = detail.floor;
  in.L = lance.L;
  in.hx = lance.input.column.hx;
  in.hy = lance.input.column.hy;
  (void)b;
  const nbr::LanceDesignResult* design = building::DesignOf(result);
  if (!design || !design->bars) return in;
  const nbr::MemberCheckResult& answer = design->answers[design->governing];
  const nbr::PreparedColumn& column = answer.section.column;
  in.layout = design->bars->layout;
  in.phi = design->bars->diameterMm;
  in.stirrupPhi = answer.section.stirrups.diameterMm;
  in.stirrupSpacing = answer.section.stirrups.spacing;
  in.cover = column.cover ? *column.cover : column.section.dl - in.stirrupPhi / 10 - in.phi / 20;
  in.ties = answer.section.ties;
  in.designed = true;
  return in;
}

}  // namespace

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
          DrawnLance(building, pilar.lances[k], results[i].lances[k], details[i].lances[k]));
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
