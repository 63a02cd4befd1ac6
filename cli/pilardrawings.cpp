/*
 * Writes the drawings of detailed pilares, either as one DXF file each in a folder or as sheets in
 * one PDF through memorial::WriteDrawingSheets. Both keep the order of `pilares`. The DXF names
 * come from cad::UniqueFileNames over the pilares' names, which is meant to keep alike-named
 * pilares in separate files.
 */
#include "cli/pilardrawings.h"

#include <filesystem>
#include <system_error>

#include "cad/dxfwriter.h"
#include "cad/filename.h"
#include "cad/pilardrawing.h"
#include "cli/outputnames.h"
#include "report/savefile.h"

namespace cli {

std::optional<std::string> WritePilarDxfs(const std::string& folder,
                                          const std::vector<PilarDrawing>& pilares,
                                          const std::vector<std::string>& inputs) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories raises no error when the folder already exists, so a plain file of that
  // name is caught by the is_directory test and gets its own reason.
  if (error || !std::filesystem::is_directory(folder)) {
    return "não foi possível criar a pasta \"" + folder + "\" dos desenhos" +
           (error ? ": " + error.message() : ": há um arquivo com esse nome");
  }
  std::vector<std::string> names;
  for (const PilarDrawing& p : pilares) names.push_back(p.detail.name);
  // files[i] is taken as the name of pilares[i], so this relies on UniqueFileNames returning one
  // name per input, in order.
  const std::vector<std::string> files = cad::UniqueFileNames(names);
  for (std::size_t i = 0; i < pilares.size(); ++i) {
    const std::string path = (std::filesystem::path(folder) / (files[i] + ".dxf")).string();
    for (const std::string& input : inputs) {
      // A clash with an input stops the loop before that drawing is built; the files written
      // before it stay, and none after it are written.
      if (WritesOverInput(path, input)) {
        return "o desenho \"" + path + "\" seria o próprio arquivo \"" + input +
               "\"; escolha outra pasta para não apagá-lo";
      }
    }
    const auto bytes = cad::DxfOf(cad::DrawPilar(pilares[i].input, pilares[i].detail));
    if (!bytes) return "não foi possível montar o desenho DXF de \"" + path + "\"";
    // The first save that fails ends the loop, and the files already saved remain.
    if (auto problem = modPrint::SaveBytes(path, *bytes)) return problem;
  }
  return std::nullopt;
}

std::optional<std::string> WritePilarSheets(const std::string& path,
                                            const std::vector<PilarDrawing>& pilares,
                                            const memorial::SheetTitle& title) {
  std::vector<memorial::PilarSheet> sheets;
  for (const PilarDrawing& p : pilares) {
    sheets.push_back({p.detail.name, cad::PilarPartsOf(p.input, p.detail)});
  }
  return memorial::WriteDrawingSheets(path, sheets, title);
}

}  // namespace cli
