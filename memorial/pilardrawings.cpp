/*
 * Writes a building's pilares out as drawings: either one DXF file per pilar in a folder, or all
 * their sheets in one PDF under a title block dated today. WritePilarDxfs checks the folder first.
 * Then, for each pilar, it checks the path against every input file before building and saving the
 * DXF. It stops at the first problem and returns its message in Portuguese.
 */
#include "memorial/pilardrawings.h"

#include <QDate>
#include <filesystem>
#include <system_error>

#include "cad/dxfwriter.h"
#include "cad/filename.h"
#include "cad/pilardrawing.h"
#include "report/overinput.h"
#include "report/savefile.h"

namespace memorial {

std::optional<std::string> WritePilarDxfs(const std::string& folder,
                                          const std::vector<detailing::PilarDetail>& pilares,
                                          const std::vector<std::string>& inputs) {
  std::error_code error;
  // A plain file with the folder's name may leave `error` unset, so is_directory is checked too;
  // the message then says that a file holds the name.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    return "não foi possível criar a pasta \"" + folder + "\" dos desenhos" +
           (error ? ": " + error.message() : ": há um arquivo com esse nome");
  }
  std::vector<std::string> names;
  for (const detailing::PilarDetail& p : pilares) names.push_back(p.name);
  // Indexed below by the pilar's position, files[i] naming pilares[i].
  const std::vector<std::string> files = cad::UniqueFileNames(names);
  for (std::size_t i = 0; i < pilares.size(); ++i) {
    const std::string path = (std::filesystem::path(folder) / (files[i] + ".dxf")).string();
    for (const std::string& input : inputs) {
      if (modPrint::WritesOverInput(path, input)) {
        return "o desenho \"" + path + "\" seria o próprio arquivo \"" + input +
               "\"; escolha outra pasta para não apagá-lo";
      }
    }
    const auto bytes = cad::DxfOf(cad::DrawPilar(pilares[i]));
    if (!bytes) return "não foi possível montar o desenho DXF de \"" + path + "\"";
    if (auto problem = modPrint::SaveBytes(path, *bytes)) return problem;
  }
  return std::nullopt;
}

// The date is today's, as dd/MM/yyyy; the program field joins the name with the TALPEX24_VERSION
// string.
SheetTitle TodaysSheetTitle(const std::string& building, const std::string& engineer) {
  return {building, engineer, QDate::currentDate().toString("dd/MM/yyyy").toStdString(),
          "talpex24 " TALPEX24_VERSION};
}

std::optional<std::string> WritePilarSheets(const std::string& path,
                                            const std::vector<detailing::PilarDetail>& pilares,
                                            const SheetTitle& title) {
  // Every pilar's sheets are gathered in the pilares' order, so one PDF holds them all.
  std::vector<PilarSheet> sheets;
  for (const detailing::PilarDetail& p : pilares) {
    for (PilarSheet& sheet : SheetsOf(p)) {
      sheets.push_back(std::move(sheet));
    }
  }
  return WriteDrawingSheets(path, sheets, title);
}

}  // namespace memorial
