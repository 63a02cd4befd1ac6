/*
 * Supplies the fuzz targets' property checks and fixed inputs. Require reports a failed property
 * on stderr and aborts. Three number formats live as function-local statics, so the references
 * handed out stay valid for the whole run, and a byte picks one of them. RequireFormatsReadBack
 * formats a float three ways and checks each text's shape and its reading back against what
 * readback.h works out with C stdio. The last two functions build NBR materials for the targets
 * that need them.
 */
#include "fuzz/properties.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>

#include "calc/formatpattern.h"
#include "calc/formatsignificant.h"
#include "calc/parsesingle.h"
#include "fuzz/readback.h"

namespace fuzzing {

void Require(bool holds, std::string_view what, std::string_view detail) {
  if (holds) return;
  // The %.*s conversions take explicit lengths because a string_view need not end in a null
  // character.
  std::fprintf(stderr, "property violated: %.*s [%.*s]\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

const modRun::NumberFormat& CommaFormat() {
  static const modRun::NumberFormat format{",", "."};
  return format;
}

const modRun::NumberFormat& PointFormat() {
  static const modRun::NumberFormat format{".", ","};
  return format;
}

const modRun::NumberFormat& FrenchFormat() {
  static const modRun::NumberFormat format{",", "\u202F"};
  return format;
}

const modRun::NumberFormat& FormatOfByte(unsigned char byte) {
  switch (byte) {
    case 'c':
      return CommaFormat();
    case 'p':
      return PointFormat();
    case 'f':
      return FrenchFormat();
    default:
      break;
  }
  // Any byte other than 'c', 'p' or 'f' picks a format by its remainder modulo 3. For example,
  // byte 0 picks comma, byte 1 picks point and byte 2 picks French.
  const modRun::NumberFormat* formats[] = {&CommaFormat(), &PointFormat(), &FrenchFormat()};
  return *formats[byte % 3];
}

namespace {

std::string Describe(float value, const std::string& text) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return std::string(buffer) + " written \"" + text + "\"";
}

}  // namespace

void RequireFormatsReadBack(float value, const modRun::NumberFormat& format) {
  // Infinities and NaN are skipped, since no pattern text is expected to read back to them.
  if (!std::isfinite(value)) return;

  const std::string ratio = modRun::FormatPattern(value, "0.#0", format);
  Require(readback::IsRatioText(ratio, format.decimal), "\"0.#0\" shape", Describe(value, ratio));
  Require(readback::SameReading(modRun::ParseSingle(ratio, format),
                                readback::PatternReadBack(value, 2)),
          "\"0.#0\" reads back rounded to 2 places", Describe(value, ratio));

  const std::string moment = modRun::FormatPattern(value, "######0", format);
  Require(readback::IsMomentText(moment), "\"######0\" shape", Describe(value, moment));
  Require(readback::SameReading(modRun::ParseSingle(moment, format),
                                readback::PatternReadBack(value, 0)),
          "\"######0\" reads back rounded to 0 places", Describe(value, moment));

  const std::string significant = modRun::FormatSignificant(value, format);
  Require(readback::IsSignificantText(significant, format.decimal), "7-digit shape",
          Describe(value, significant));
  Require(readback::SameReading(modRun::ParseSingle(significant, format),
                                readback::SignificantReadBack(value)),
          "7-digit form reads back", Describe(value, significant));
}

nbr::MaterialChoices ChosenMaterials(double fck, unsigned steel, bool parabola) {
  // The table has four entries so that steel & 3 always indexes inside it. Because index 3 repeats
  // CA-50, a uniformly drawn steel picks CA-50 half the time.
  static const char* const kSteels[] = {"CA-25", "CA-50", "CA-60", "CA-50"};
  nbr::MaterialChoices choices;
  choices.fckMPa = fck;
  choices.steel = kSteels[steel & 3];
  choices.diagram = parabola ? "parábola-retângulo" : "retangular";
  return choices;
}

nbr::Materials BuiltMaterials(const nbr::MaterialChoices& choices) {
  const auto built = nbr::BuildMaterials(choices);
  // The detail argument is omitted here, so a failure prints empty brackets. Reaching std::get
  // therefore means the variant holds Materials.
  Require(std::holds_alternative<nbr::Materials>(built), "the fuzzer's materials are valid");
  return std::get<nbr::Materials>(built);
}

}  // namespace fuzzing
