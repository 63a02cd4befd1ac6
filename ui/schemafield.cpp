#include "ui/schemafield.h"

#include <charconv>
#include <cmath>

#include "calc/formatshortest.h"

namespace ui {
namespace {

// Beyond any real column, in cm, kN or kN·cm.
constexpr double kAnyColumn = 1e12;

}  // namespace

std::string_view SymbolOf(nbr::FieldId field) { return nbr::FieldOf(field).symbol; }

std::string CaptionOf(nbr::FieldId field) {
  const nbr::ColumnField& schema = nbr::FieldOf(field);
  std::string caption(schema.symbol);
  if (!schema.unit.empty()) caption += " (" + std::string(schema.unit) + ")";
  return caption;
}

std::string_view KeyOf(nbr::FieldId field) { return nbr::FieldOf(field).option; }

std::optional<double> DefaultOf(nbr::FieldId field) {
  // The schema writes its defaults with a point, whatever the user's notation.
  const std::string_view text = nbr::FieldOf(field).byDefault;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::string DefaultText(nbr::FieldId field, const modRun::NumberFormat& format) {
  const auto value = DefaultOf(field);
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

std::string OutOfRange(nbr::FieldId field, double value, const modRun::NumberFormat& format) {
  const nbr::ColumnField& schema = nbr::FieldOf(field);
  // A bound at the scale of any column (a moment of either sign) is the core's to judge.
  if (schema.least == schema.most || std::abs(schema.least) >= kAnyColumn) return {};
  const std::string least = modRun::FormatShortest(schema.least, format);
  if (schema.leastIncluded && value < schema.least) return "deve ser ao menos " + least;
  if (!schema.leastIncluded && value <= schema.least) return "deve ser maior que " + least;
  return {};
}

}  // namespace ui
