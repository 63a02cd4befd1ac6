/*
 * Builds the Portuguese reason a value falls below a field's schema minimum, choosing "ao menos"
 * or "maior que" by whether that minimum is included.
 */
#include "tables/fieldrange.h"

#include "calc/formatshortest.h"

namespace tables {

std::string OutOfRange(nbr::FieldId field, double value, const modRun::NumberFormat& format) {
  if (!nbr::BelowLeast(field, value)) return {};
  const nbr::ColumnField& schema = nbr::FieldOf(field);
  return (schema.leastIncluded ? "deve ser ao menos " : "deve ser maior que ") +
         modRun::FormatShortest(schema.least, format);
}

}  // namespace tables
