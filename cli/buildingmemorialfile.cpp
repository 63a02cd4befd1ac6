#include "cli/buildingmemorialfile.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace cli {

std::optional<std::string> WriteBuildingMemorialFile(const ParsedOptions& options,
                                                     const memorial::BuildingMemorial& memorial,
                                                     const modRun::NumberFormat& format) {
  const auto path = options.value("pdf");
  if (!path) return std::nullopt;
  // Qt draws PDF text with the fonts a QGuiApplication brings; main makes one for --pdf.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return "não foi possível escrever o memorial: falta a aplicação gráfica do Qt";
  }
  const memorial::MemorialHeader header = memorial::BuildingMemorialHeader(
      memorial.building.name, options.value("engineer").value_or(""), format);
  return memorial::WriteBuildingMemorial(*path, memorial, header);
}

}  // namespace cli
