/*
 * Writes one column's section as a DXF drawing, and warns about a drawing name that lacks the .dxf
 * ending. CheckOf picks the CheckResult inside whichever kind of answer came back. The section is
 * drawn from it at cad::kSectionScale and saved only when the DXF text could be built.
 */
#include "cli/sectiondxf.h"

#include <algorithm>
#include <variant>

#include "cad/checksection.h"
#include "cad/columnsection.h"
#include "cad/dxfwriter.h"
#include "cad/layers.h"
#include "report/savefile.h"

namespace cli {
namespace {

// The check whose bars are drawn; none when the answer has no bars.
const nbr::CheckResult* CheckOf(const nbr::ColumnAnswer& result) {
  if (const auto* check = std::get_if<nbr::CheckResult>(&result)) return check;
  if (const auto* design = std::get_if<nbr::DesignResult>(&result)) {
    // A design has bars only when it found a layout; without bars there is nothing to draw.
    return design->bars ? &design->bars->check : nullptr;
  }
  if (const auto* member = std::get_if<nbr::MemberCheckResult>(&result)) return &member->section;
  if (const auto* member = std::get_if<nbr::MemberDesignResult>(&result)) {
    return member->bars ? &member->bars->check : nullptr;
  }
  return nullptr;
}

}  // namespace

DxfOutcome WriteSectionDxf(const std::string& path, const nbr::ColumnAnswer& result) {
  const nbr::CheckResult* check = CheckOf(result);
  if (!check) {
    // Having no bars is a warning, not an error, and no file is written.
    return {std::nullopt, "aviso: não há barras para desenhar; \"" + path + "\" não foi escrito"};
  }
  const cad::Drawing drawing =
      cad::DrawColumnSection(cad::SectionOfCheck(*check), cad::kSectionScale);
  const std::optional<std::string> bytes = cad::DxfOf(drawing);
  if (!bytes) return {"não foi possível montar o desenho DXF de \"" + path + "\"", std::nullopt};
  // The problem from SaveBytes, if any, becomes the error; nullopt in both fields means the file
  // was written.
  return {modPrint::SaveBytes(path, *bytes), std::nullopt};
}

std::optional<std::string> DxfNameWarning(const std::string& path) {
  // This is the same test as PdfNameWarning: the last four characters, lowercased in ASCII,
  // compared with ".dxf".
  std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  std::transform(end.begin(), end.end(), end.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  if (end == ".dxf") return std::nullopt;
  return "aviso: o desenho vai para \"" + path + "\", um nome que não termina em .dxf";
}

}  // namespace cli
