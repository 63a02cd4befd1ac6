/*
 * Turns the dialog's typed texts and choices into a design request, or into the list of fields
 * that block one, and words those blocks for the user. ReadColumn parses each field the placement
 * reads and fills defaults for fields allowed to stay empty. It then range-checks what was typed
 * and rejects forces that γf or the kN·m scale push past a double. Only after all three steps does
 * it build the ColumnInput through ApplyChoices. ProblemLine and ProblemText give each
 * FieldProblem its line, DesignLoadsLine states the scaled forces, and PrefillTexts seeds the
 * texts from the main window's fields.
 */
#include "ui/designinputs.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "calc/formatreadable.h"
#include "calc/formatshortest.h"
#include "tables/fieldrange.h"

namespace ui {
namespace {

// Any parse error, an empty text included, yields no value, so PrefillTexts leaves that field's
// text empty.
std::optional<double> NumberIn(const std::string& text, const modRun::NumberFormat& format) {
  const auto read = modRun::ReadDouble(text, format);
  if (const double* value = std::get_if<double>(&read)) return *value;
  return std::nullopt;
}

// A sum of two typed decimals to the 15 digits a double keeps, so 45,3 + 5 reads back as
// 50,3 and not as 50,300000000000004.
double TidySum(double a, double b) {
  std::array<char, 64> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a + b,
                                     std::chars_format::general, 15);
  double tidy = a + b;
  // If the printed text does not parse back, tidy keeps the raw sum set just above.
  std::from_chars(buffer.data(), written.ptr, tidy);
  return tidy;
}

// The text as typed, cut to its first characters when it is long: a pasted page of
// digits is named, not repeated.
std::string Capped(const std::string& text) {
  // The count reaches 24 at the first byte of the 24th character, so a text of 24 or more
  // characters keeps its first 23 and gains an ellipsis; a 30-digit paste shows 23 digits, and a
  // shorter text comes back whole.
  constexpr std::size_t kMostCharacters = 24;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that does not continue a UTF-8 sequence.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters == kMostCharacters) return text.substr(0, i) + "…";
  }
  return text;
}

// Whether the dialog reads the field with these choices.
bool IsRead(DesignField field, Placement placement) {
  // With Placement::Caa neither d' nor c is read, so their texts may hold anything.
  if (field == DesignField::Dl) return placement == Placement::Dl;
  if (field == DesignField::Cover) return placement == Placement::Cover;
  return true;
}

// Fields that may stay empty: Mx (read as 0), My (direction y not checked) and those with
// a default in the schema (γf 1, d' 5 cm), which they take.
bool MayBeEmpty(DesignField field) {
  return field == DesignField::Mx || field == DesignField::My || DefaultOf(field).has_value();
}

}  // namespace

// Reuses the const overload so the field-to-member switch exists once; the reference returned is
// to a member of *this, which is not const here.
std::string& DesignTexts::of(DesignField field) {
  return const_cast<std::string&>(std::as_const(*this).of(field));
}

const std::string& DesignTexts::of(DesignField field) const {
  switch (field) {
    default:
      break;
    case DesignField::Hx:
      return hx;
    case DesignField::Hy:
      return hy;
    case DesignField::Dl:
      return dl;
    case DesignField::Cover:
      return cover;
    case DesignField::Nd:
      return Nd;
    case DesignField::Mx:
      return Mx;
    case DesignField::My:
      return My;
    case DesignField::GammaF:
      return gammaF;
  }
  return My;
}

std::string ProblemLine(std::string_view symbol, const std::string& text, modRun::ParseError error,
                        const std::string& why) {
  std::string line(symbol);
  line += ": ";
  // A range problem quotes the text and gives its reason in place of the parse error's words; an
  // empty field has nothing to quote and gets only the error's words after "hx: ".
  if (!why.empty()) return line + "“" + Capped(text) + "” " + why;
  if (error != modRun::ParseError::Empty) line += "“" + Capped(text) + "” ";
  line += modRun::ParseErrorText(error);
  return line;
}

std::string ProblemText(const FieldProblem& problem) {
  return ProblemLine(SymbolOf(problem.field), problem.text, problem.error, problem.why);
}

// Typed kN·m become kN·cm at 100 to 1: 2,5 kN·m reads as 250 kN·cm.
double MomentScale(MomentUnit unit) { return unit == MomentUnit::kNm ? 100 : 1; }

std::string DesignLoadsLine(const DesignRequest& request, const modRun::NumberFormat& format) {
  // Nothing to say when the typed forces already are the design ones; with γf 1,4 and Nd 1000
  // typed, the request holds Nd 1400 and the line shows that.
  if (request.gammaF == 1 && request.momentUnit == MomentUnit::kNcm) return {};
  const auto number = [&format](double value) { return modRun::FormatReadable(value, format); };
  const nbr::ColumnInput& in = request.input;
  std::string line = "De cálculo";
  if (request.gammaF != 1) line += ", γf = " + number(request.gammaF);
  line += ": Nd = " + number(in.Nd) + " kN; Mx = " + number(in.Mx);
  if (in.My) line += "; My = " + number(*in.My);
  return line + " kN·cm";
}

void ApplyChoices(nbr::ColumnInput& input, Placement placement, int environmentalClass,
                  const BarsChoice& bars) {
  // The d' or c the placement does not use is dropped, so the core works only from the one chosen;
  // the class counts only with Caa, and the typed layout only when bars are given.
  if (placement != Placement::Dl) input.dl.reset();
  if (placement != Placement::Cover) input.cover.reset();
  if (placement == Placement::Caa) input.environmentalClass = environmentalClass;
  if (bars.given) input.layout = bars.layout;
}

std::variant<DesignRequest, std::vector<FieldProblem>> ReadColumn(
    const DesignTexts& texts, const modRun::NumberFormat& format) {
  std::array<std::optional<double>, std::size(kDesignFields)> values{};
  std::vector<FieldProblem> problems;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const DesignField field = kDesignFields[i];
    // Fields the placement does not read keep no value and raise no problem.
    if (!IsRead(field, texts.placement)) continue;
    const std::string& text = texts.of(field);
    const auto read = modRun::ReadDouble(text, format);
    if (const double* value = std::get_if<double>(&read)) {
      values[i] = *value;
      continue;
    }
    const auto error = std::get<modRun::ParseError>(read);
    // An empty field that may be empty takes its schema default, which is none for Mx and My.
    if (MayBeEmpty(field) && error == modRun::ParseError::Empty) {
      values[i] = DefaultOf(field);
      continue;
    }
    problems.push_back({field, text, error, {}});
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Only typed values are range-checked, so defaults and unread fields pass; a range failure is
    // filed as NotANumber with its reason, which ProblemLine shows instead.
    if (!values[i] || texts.of(kDesignFields[i]).empty()) continue;
    const DesignField field = kDesignFields[i];
    if (std::string why = tables::OutOfRange(field, *values[i], format); !why.empty()) {
      problems.push_back({field, texts.of(field), modRun::ParseError::NotANumber, std::move(why)});
    }
  }
  // The binding follows kDesignFields' order; reordering that list changes which value each name
  // takes.
  const auto [hx, hy, dl, cover, Nd, Mx, My, gammaF] = values;
  // Parse and range problems come back alone, so the overflow test below sees only values that
  // passed both.
  if (!problems.empty()) return problems;
  // A force that γf or kN·m carries past a double is as unreadable as one typed so.
  const double factor = gammaF.value_or(1);
  const double momentFactor = factor * MomentScale(texts.momentUnit);
  for (const auto& [field, value, scale] :
       {std::tuple{DesignField::Nd, Nd, factor}, std::tuple{DesignField::Mx, Mx, momentFactor},
        std::tuple{DesignField::My, My, momentFactor}}) {
    // E.g. Mx 1e307 in kN·m with γf 1,4 becomes 1,4e309 kN·cm, which is infinite, and is reported
    // as TooLarge on the field as typed.
    if (value && !std::isfinite(*value * scale)) {
      problems.push_back({field, texts.of(field), modRun::ParseError::TooLarge, {}});
    }
  }
  if (!problems.empty()) return problems;

  DesignRequest request;
  nbr::ColumnInput& input = request.input;
  // hx, hy and Nd always hold values here: they are always read, and a text that gave no value has
  // already returned a problem.
  input.hx = *hx;
  input.hy = *hy;
  input.dl = dl;
  input.cover = cover;
  request.gammaF = gammaF.value_or(1);
  request.momentUnit = texts.momentUnit;
  const double scale = request.gammaF * MomentScale(texts.momentUnit);
  input.Nd = *Nd * request.gammaF;
  // An empty Mx becomes 0 kN·cm while an empty My stays absent.
  input.Mx = Mx.value_or(0) * scale;
  if (My) input.My = *My * scale;
  input.materials.fckMPa = texts.fckMPa;
  input.materials.steel = texts.steel;
  input.materials.diagram = texts.diagram;
  ApplyChoices(input, texts.placement, texts.environmentalClass, texts.bars);
  // Given bars make the request a check of that diameter; without them request.bars stays empty
  // and the core designs.
  if (texts.bars.given) request.bars = nbr::BarSize{std::nullopt, texts.bars.diameterMm};
  return request;
}

DesignTexts PrefillTexts(const modRun::InputTexts& window, const modRun::NumberFormat& format) {
  const auto written = [&format](std::optional<double> value) {
    return value ? modRun::FormatShortest(*value, format) : std::string();
  };
  const std::optional<double> d = NumberIn(window.d, format);
  const std::optional<double> dl = NumberIn(window.dl, format);
  DesignTexts texts;
  texts.hy = written(NumberIn(window.b, format));
  // hx needs both d and d' as numbers; if either fails to parse, hx stays empty rather than taking
  // the other alone.
  texts.hx = written(d && dl ? std::optional(TidySum(*d, *dl)) : std::nullopt);
  texts.dl = written(dl);
  texts.Nd = written(NumberIn(window.Nd, format));
  return texts;
}

}  // namespace ui
