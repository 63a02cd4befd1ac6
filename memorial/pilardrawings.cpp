#include "memorial/pilardrawings.h"

#include <QDate>
#include <filesystem>
#include <system_error>

#include "building/buildingdetail.h"
#include "cad/dxfwriter.h"
#include "cad/filename.h"
#include "cad/pilardrawing.h"
#include "report/overinput.h"
#include "report/savefile.h"

namespace memorial {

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

std::optional<std::string> WritePilarDxfs(const std::string& folder,
                                          const std::vector<PilarDrawing>& pilares,
                                          const std::vector<std::string>& inputs) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    return "não foi possível criar a pasta \"" + folder + "\" dos desenhos" +
           (error ? ": " + error.message() : ": há um arquivo com esse nome");
  }
  std::vector<std::string> names;
  for (const PilarDrawing& p : pilares) names.push_back(p.detail.name);
  const std::vector<std::string> files = cad::UniqueFileNames(names);
  for (std::size_t i = 0; i < pilares.size(); ++i) {
    const std::string path = (std::filesystem::path(folder) / (files[i] + ".dxf")).string();
    for (const std::string& input : inputs) {
      if (modPrint::WritesOverInput(path, input)) {
        return "o desenho \"" + path + "\" seria o próprio arquivo \"" + input +
               "\"; escolha outra pasta para não apagá-lo";
      }
    }
    const auto bytes = cad::DxfOf(cad::DrawPilar(pilares[i].input, pilares[i].detail));
    if (!bytes) return "não foi possível montar o desenho DXF de \"" + path + "\"";
    if (auto problem = modPrint::SaveBytes(path, *bytes)) return problem;
  }
  return std::nullopt;
}

SheetTitle TodaysSheetTitle(const std::string& building, const std::string& engineer) {
  return {building, engineer, QDate::currentDate().toString("dd/MM/yyyy").toStdString(),
          "talpex24 " TALPEX24_VERSION};
}

std::optional<std::string> WritePilarSheets(const std::string& path,
                                            const std::vector<PilarDrawing>& pilares,
                                            const SheetTitle& title) {
  std::vector<PilarSheet> sheets;
  for (const PilarDrawing& p : pilares) {
    for (PilarSheet& sheet : SheetsOf(p.input, p.detail)) {
      sheets.push_back(std::move(sheet));
    }
  }
  return WriteDrawingSheets(path, sheets, title);
}

}  // namespace memorial
