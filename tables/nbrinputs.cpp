/*
 * Gives the column list that check and design tables read, and turns one table row into the
 * ColumnTexts under those columns. NbrInputs and RowTexts both walk field ids from the first up to
 * As1, so each position in the list matches the same field in the row. CharacteristicNdName and
 * CharacteristicWithoutGammaF read how the header took Nd.
 */
#include "tables/nbrinputs.h"

#include "nbr/input/columnfields.h"

namespace tables {

std::optional<std::string> CharacteristicNdName(const TableHeader& header) {
  constexpr auto Nd = static_cast<std::size_t>(nbr::FieldId::Nd);
  const auto at = header.at(Nd);
  // Only a placed Nd read in characteristic form gives a name, and BareName drops its unit, so "Nk
  // (kN)" gives "Nk".
  if (!at || header.readings[Nd].form != CellForm::Characteristic) return std::nullopt;
  return std::string(BareName(header.names[*at]));
}

ColumnTexts RowTexts(const RowCells& cells, bool withAs1,
                     const std::optional<std::string>& characteristicNd) {
  ColumnTexts row;
  // Blank optional cells take what the command line or the window gives; Nd is required.
  constexpr auto As1 = static_cast<std::size_t>(nbr::FieldId::As1);
  for (std::size_t column = 0; column <= As1; ++column) {
    // Without As1 the loop stops just before it, as NbrInputs leaves As1 out.
    if (column == As1 && !withAs1) break;
    const auto field = static_cast<nbr::FieldId>(column);
    // Nd takes text, which keeps a blank cell; every other field takes given, which counts a blank
    // as absent.
    row.*TextOf(field) = field == nbr::FieldId::Nd ? cells.text(column) : cells.given(column);
  }
  if (characteristicNd) {
    row.ndCharacteristic = true;
    row.ndName = *characteristicNd;
  }
  return row;
}

std::optional<std::string> CharacteristicWithoutGammaF(const TableHeader& header,
                                                       const ColumnTexts& commandLine) {
  constexpr auto GammaF = static_cast<std::size_t>(nbr::FieldId::GammaF);
  const auto name = CharacteristicNdName(header);
  if (!name || header.at(GammaF) || commandLine.gammaF) return std::nullopt;
  return "a coluna " + *name +
         " dá a força normal característica: dê gamma_f (--gamma-f ou uma coluna gamma_f), que "
         "a multiplica, ou chame a coluna de Nd";
}

std::vector<InputColumn> NbrInputs(bool withAs1) {
  // The schema lists the table's fields first, in the order of its field ids.
  std::vector<InputColumn> inputs;
  for (const nbr::ColumnField& field : nbr::ColumnFields()) {
    if (field.id == nbr::FieldId::As1) break;
    inputs.push_back({field.key, field.unit, field.id == nbr::FieldId::Nd});
  }
  if (withAs1) {
    const nbr::ColumnField& as1 = nbr::FieldOf(nbr::FieldId::As1);
    inputs.push_back({as1.key, as1.unit, false});
  }
  return inputs;
}

}  // namespace tables
