/*
 * Builds the calculator's input texts from one section's texts, and fills a left-out fcd, fyd or
 * dl with that field's fixed value, written shortest in the given notation.
 */
#include "cli/sectiontexts.h"

#include "calc/fields.h"
#include "calc/formatshortest.h"

namespace cli {
namespace {

std::string FixedText(modRun::Field field, const modRun::NumberFormat& format) {
  return modRun::FormatShortest(*modRun::InfoOf(field).fixed, format);
}

}  // namespace

modRun::InputTexts InputTextsOf(const SectionTexts& texts, const modRun::NumberFormat& format) {
  using modRun::Field;
  modRun::InputTexts input;
  // value_or takes its argument eagerly, so the fixed text is formatted even when the user gave a
  // text.
  input.fcdMPa = texts.fcd.value_or(FixedText(Field::fcdMPa, format));
  input.fydMPa = texts.fyd.value_or(FixedText(Field::fydMPa, format));
  // b, d, Nd and As1 have no fixed value and pass through as typed.
  input.b = texts.b;
  input.d = texts.d;
  input.dl = texts.dl.value_or(FixedText(Field::dl, format));
  input.Nd = texts.Nd;
  input.As1 = texts.As1;
  return input;
}

}  // namespace cli
