/*
 * Reads what the dialogs show of a field from the nbr column schema: symbol, caption with unit,
 * tips, settings key, offered values and default. Each function looks the field up afresh and
 * keeps no state.
 */
#include "ui/schemafield.h"

#include <algorithm>

#include "calc/formatshortest.h"

namespace ui {

std::string_view SymbolOf(nbr::FieldId field) { return nbr::FieldOf(field).symbol; }

std::string CaptionOf(nbr::FieldId field) {
  const nbr::ColumnField& schema = nbr::FieldOf(field);
  std::string caption(schema.symbol);
  // A field without a unit gets just its symbol as caption.
  if (!schema.unit.empty()) caption += " (" + std::string(schema.unit) + ")";
  return caption;
}

QString TipOf(nbr::FieldId field) {
  const std::string_view tip = nbr::FieldTip(field);
  // Converted from UTF-8 with an explicit length, since a string_view need not end in a null.
  return QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size()));
}

QString BarCountTipOf(nbr::FieldId side) { return QString::fromStdString(nbr::BarCountTip(side)); }

std::string_view KeyOf(nbr::FieldId field) { return nbr::FieldOf(field).option; }

std::vector<OfferedValue> OfferedValues(nbr::FieldId field) {
  std::vector<OfferedValue> offered;
  // Two spellings with the same value give one entry, labelled by ValueLabel for that value and
  // placed where the first spelling stands.
  for (const nbr::Spelling& spelling : nbr::FieldOf(field).spellings) {
    // A value written several ways is offered once.
    const bool listed = std::any_of(offered.begin(), offered.end(), [&](const OfferedValue& v) {
      return v.value == spelling.value;
    });
    if (listed) continue;
    offered.push_back(
        {std::string(nbr::ValueLabel(field, spelling.value)), std::string(spelling.value)});
  }
  return offered;
}

bool IsOffered(nbr::FieldId field, std::string_view value) {
  // Checks against the spellings' values, so a value counts however it is spelled in the schema.
  const auto spellings = nbr::FieldOf(field).spellings;
  return std::any_of(spellings.begin(), spellings.end(),
                     [&](const nbr::Spelling& spelling) { return spelling.value == value; });
}

std::optional<double> DefaultOf(nbr::FieldId field) { return nbr::DefaultValue(field); }

std::string DefaultText(nbr::FieldId field, const modRun::NumberFormat& format) {
  const auto value = DefaultOf(field);
  // A field without a default gives an empty string.
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

}  // namespace ui
