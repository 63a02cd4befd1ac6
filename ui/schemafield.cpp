#include "ui/schemafield.h"

#include "calc/formatshortest.h"

namespace ui {

std::string_view SymbolOf(nbr::FieldId field) { return nbr::FieldOf(field).symbol; }

std::string CaptionOf(nbr::FieldId field) {
  const nbr::ColumnField& schema = nbr::FieldOf(field);
  std::string caption(schema.symbol);
  if (!schema.unit.empty()) caption += " (" + std::string(schema.unit) + ")";
  return caption;
}

std::string_view KeyOf(nbr::FieldId field) { return nbr::FieldOf(field).option; }

std::optional<double> DefaultOf(nbr::FieldId field) { return nbr::DefaultValue(field); }

std::string DefaultText(nbr::FieldId field, const modRun::NumberFormat& format) {
  const auto value = DefaultOf(field);
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

}  // namespace ui
