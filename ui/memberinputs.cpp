/*
 * Turns the column dialog's typed texts into a member request and back again, and links both to
 * the column file. ReadMember parses each field that the current choices read and gives defaults
 * to the empty fields allowed to be empty. It then checks ranges, and then checks for overflow
 * once γf and the moment unit are applied, returning either a request or every problem found.
 * FileDataOf packs a request, with the texts' name, bar cost and comment, into file data. Going
 * the other way, UnshowableIn refuses file data the dialog's widgets cannot hold, TextsOf writes
 * the rest back as texts in the user's number format, and KeptFromFile names what an opened file
 * set without a field of its own.
 */
#include "ui/memberinputs.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "calc/formatreadable.h"
#include "calc/formatshortest.h"
#include "nbr/code/rules.h"
#include "nbr/material/materials.h"
#include "tables/fieldrange.h"

namespace ui {
namespace {

// Every support but Pinned gives its direction a mid-height moment to read.
bool HasMid(nbr::Support support) { return support != nbr::Support::Pinned; }

// A field left empty takes the schema's default; a mid-height moment has none and is left
// out (the straight line between the ends).
bool MayBeEmpty(MemberField field) {
  return DefaultOf(field).has_value() || field == MemberField::MxMid || field == MemberField::MyMid;
}

}  // namespace

// A linear search over the dialog's fields; callers pass only fields of kMemberFields, since any
// other field yields the count of fields, which is no valid index.
std::size_t MemberIndex(MemberField field) {
  const auto* found = std::find(std::begin(kMemberFields), std::end(kMemberFields), field);
  return static_cast<std::size_t>(found - std::begin(kMemberFields));
}

// Indexes `fields` by the field's place, so `fields` must hold one text per entry of
// kMemberFields, as its default initialiser gives.
std::string& MemberTexts::of(MemberField field) { return fields[MemberIndex(field)]; }

const std::string& MemberTexts::of(MemberField field) const { return fields[MemberIndex(field)]; }

std::string ProblemText(const MemberProblem& problem) {
  return ProblemLine(SymbolOf(problem.field), problem.text, problem.error, problem.why);
}

// Fields not named here are always read. With Placement::Caa neither d' nor c is read, and the
// environmental class stands for them.
bool IsRead(MemberField field, const MemberTexts& texts) {
  switch (field) {
    case MemberField::Dl:
      return texts.placement == Placement::Dl;
    case MemberField::Cover:
      return texts.placement == Placement::Cover;
    case MemberField::MxMid:
      return HasMid(texts.supportX);
    case MemberField::MyMid:
      return HasMid(texts.supportY);
    default:
      return true;
  }
}

// Works in three passes (parse, range, overflow); a pass returns all of its problems before the
// next one runs, so the user sees every problem of the first failing kind at once.
std::variant<MemberRequest, std::vector<MemberProblem>> ReadMember(
    const MemberTexts& texts, const modRun::NumberFormat& format) {
  std::vector<std::optional<double>> values(std::size(kMemberFields));
  std::vector<MemberProblem> problems;
  for (const MemberField field : kMemberFields) {
    // A skipped field keeps no value, so the later passes pass over it and the request gets none
    // for dl or cover.
    if (!IsRead(field, texts)) continue;
    const std::string& text = texts.of(field);
    const auto read = modRun::ReadDouble(text, format);
    if (const double* value = std::get_if<double>(&read)) {
      values[MemberIndex(field)] = *value;
      continue;
    }
    const auto error = std::get<modRun::ParseError>(read);
    // For a mid-height moment DefaultOf gives none, so an empty one stays without a value rather
    // than becoming a problem.
    if (MayBeEmpty(field) && error == modRun::ParseError::Empty) {
      values[MemberIndex(field)] = DefaultOf(field);
      continue;
    }
    // Any other parse error becomes a problem, including an empty field with no default, and
    // reading goes on to the next field.
    problems.push_back({field, text, error, {}});
  }
  const auto at = [&](MemberField field) { return values[MemberIndex(field)]; };
  for (const MemberField field : kMemberFields) {
    // Only values parsed from typed text are range-checked; a default taken from an empty field is
    // not. The reason goes into `why`, which ProblemText shows in place of the NotANumber error.
    if (!at(field) || texts.of(field).empty()) continue;
    if (std::string why = tables::OutOfRange(field, *at(field), format); !why.empty()) {
      problems.push_back({field, texts.of(field), modRun::ParseError::NotANumber, std::move(why)});
    }
  }
  // The overflow pass multiplies the values, so it runs only once every value is in range.
  if (!problems.empty()) return problems;
  // A force that γf or kN·m carries past a double is as unreadable as one typed so.
  const double factor = at(MemberField::GammaF).value_or(1);
  for (const MemberField field : kMemberFields) {
    const bool force = field == MemberField::Nd;
    // A field counts as a moment when the schema gives its unit as kN·cm, so it is scaled by the
    // chosen moment unit as well as by γf.
    const bool moment = nbr::FieldOf(field).unit == "kN·cm";
    if (!at(field) || !(force || moment)) continue;
    const double scale = force ? factor : factor * MomentScale(texts.momentUnit);
    // For example, a force near the largest double times γf 1.4 becomes infinite and is reported
    // as TooLarge, with the text as typed.
    if (!std::isfinite(*at(field) * scale)) {
      problems.push_back({field, texts.of(field), modRun::ParseError::TooLarge, {}});
    }
  }
  if (!problems.empty()) return problems;

  // From here every field dereferenced with * is always read and has either parsed or taken a
  // default, since otherwise a problem was returned above.
  MemberRequest request;
  nbr::MemberColumnInput& in = request.input;
  nbr::ColumnInput& column = in.column;
  column.hx = *at(MemberField::Hx);
  column.hy = *at(MemberField::Hy);
  column.dl = at(MemberField::Dl);
  column.cover = at(MemberField::Cover);
  request.gammaF = at(MemberField::GammaF).value_or(1);
  request.momentUnit = texts.momentUnit;
  const double scale = request.gammaF * MomentScale(texts.momentUnit);
  const auto moment = [&](MemberField field) {
    return at(field) ? std::optional(*at(field) * scale) : std::nullopt;
  };
  // The axial force is only scaled by γf: Nd 1000 with γf 1.4 gives 1400 kN.
  column.Nd = *at(MemberField::Nd) * request.gammaF;
  column.materials.fckMPa = texts.fckMPa;
  column.materials.steel = texts.steel;
  column.materials.diagram = texts.diagram;
  ApplyChoices(column, texts.placement, texts.environmentalClass, texts.bars);
  // An end moment without a value counts as 0, while the mid-height one stays absent, so the core
  // takes the straight line between the ends.
  in.x = {*at(MemberField::Lex), moment(MemberField::MxTop).value_or(0),
          moment(MemberField::MxBase).value_or(0), moment(MemberField::MxMid), texts.supportX};
  in.y = {*at(MemberField::Ley), moment(MemberField::MyTop).value_or(0),
          moment(MemberField::MyBase).value_or(0), moment(MemberField::MyMid), texts.supportY};
  in.method = texts.method;
  column.stirrupMm = texts.stirrupMm;
  column.aggregateMm = texts.aggregateMm;
  column.interaction = texts.interaction;
  // Bars fixed by the user make the request a check; otherwise request.bars stays empty and the
  // core designs them.
  if (texts.bars.given) request.bars = nbr::BarSize{std::nullopt, texts.bars.diameterMm};
  request.barCost = texts.barCost.value_or(nbr::kDefaultBarCost);
  return request;
}

// layoutGiven follows whether bars were given, so a saved file pairs the layout with the bar as
// UnshowableIn demands on reopening. The cost is taken from the texts, so a cost never set is not
// written.
modPrint::ColumnFileData FileDataOf(const MemberRequest& request, const MemberTexts& texts) {
  modPrint::ColumnFileData data;
  data.name = texts.name;
  data.input = request.input;
  data.member = true;
  data.bars = request.bars;
  data.layoutGiven = request.bars.has_value();
  data.barCost = texts.barCost;
  data.comment = texts.comment;
  return data;
}

std::string DesignLoadsLine(const MemberRequest& request, const modRun::NumberFormat& format) {
  // Empty when the design forces equal the typed ones, that is when γf is exactly 1 and the
  // moments are already in kN·cm. With γf 1.4 and Nd 1000, the line gives γf, then Nd = 1400 kN,
  // then each direction's end moments.
  if (request.gammaF == 1 && request.momentUnit == MomentUnit::kNcm) return {};
  const auto number = [&format](double value) { return modRun::FormatReadable(value, format); };
  const nbr::MemberColumnInput& in = request.input;
  std::string line = "De cálculo";
  if (request.gammaF != 1) line += ", γf = " + number(request.gammaF);
  line += ": Nd = " + number(in.column.Nd) + " kN";
  // Both directions in turn; a mid-height moment is added only when present.
  for (const auto& [axis, d] : {std::pair{"x", &in.x}, std::pair{"y", &in.y}}) {
    line += std::string("; M") + axis + " topo " + number(d->top) + ", base " + number(d->base);
    if (d->mid) line += ", meio " + number(*d->mid);
  }
  return line + " kN·cm";
}

std::optional<std::string> UnshowableIn(const modPrint::ColumnFileData& data,
                                        const modRun::NumberFormat& format) {
  const nbr::ColumnInput& c = data.input.column;
  // Counts UTF-16 units, as the Qt line edit does, not UTF-8 bytes, so an accented name is not
  // overcounted.
  if (const auto length = static_cast<std::size_t>(QString::fromStdString(data.name).size());
      length > kLongestName) {
    return "o nome tem " + std::to_string(length) + " caracteres, e o campo, " +
           std::to_string(kLongestName);
  }
  // The class must be whole MPa between 1 and 1000; 25.5, for example, fails the floor test.
  if (const auto fck = c.materials.fckMPa;
      fck && !(*fck >= 1 && *fck <= 1000 && *fck == std::floor(*fck))) {
    return "\"fck\" = " + modRun::FormatShortest(*fck, format) +
           " MPa não é uma classe de concreto que o diálogo mostre (C20 a C90)";
  }
  // An empty steel or diagram passes, and TextsOf then keeps the form's default.
  if (!c.materials.steel.empty() && !nbr::SteelGradeFyk(c.materials.steel)) {
    return "o aço \"" + c.materials.steel + "\" não é CA-25, CA-50 nem CA-60";
  }
  if (!c.materials.diagram.empty() && !nbr::StressBlockNamed(c.materials.diagram)) {
    return "o diagrama \"" + c.materials.diagram + "\" não é retangular nem parábola-retângulo";
  }
  // The dialog pins bars whole or not at all: an arrangement alone would be designed over,
  // a bar alone checked in an arrangement the file does not give.
  if (data.layoutGiven && !(data.bars && data.bars->diameterMm)) {
    return "o arquivo dá \"bars\" sem \"phi\" (o arranjo só, ou com \"as1\"), e o diálogo "
           "fixa o arranjo e a bitola juntos";
  }
  if (data.bars && !data.layoutGiven) {
    return "o arquivo dá a barra sem \"bars\", e o diálogo fixa o arranjo e a bitola juntos";
  }
  if (data.bars && data.bars->diameterMm && data.bars->area) {
    return "o arquivo dá \"phi\" e \"as1\", e o diálogo fixa uma bitola só";
  }
  if (data.bars) {
    // Each face's bar count, nx and ny, must lie within the spin boxes' range.
    for (const int n : {c.layout.nx, c.layout.ny}) {
      if (n < kFewestBarsPerFace || n > kMostBarsPerFace) {
        return "o arranjo " + std::to_string(c.layout.nx) + "x" + std::to_string(c.layout.ny) +
               " passa das " + std::to_string(kMostBarsPerFace) +
               " barras por face que o diálogo mostra";
      }
    }
    // The diameter must equal a commercial diameter exactly.
    if (const auto phi = data.bars->diameterMm;
        phi && std::find(nbr::kCommercialDiameters.begin(), nbr::kCommercialDiameters.end(),
                         *phi) == nbr::kCommercialDiameters.end()) {
      return "a bitola " + modRun::FormatShortest(*phi, format) +
             " mm não é uma bitola comercial (NBR 7480)";
    }
  }
  return std::nullopt;
}

MemberTexts PrefillMemberTexts(const modRun::InputTexts& window,
                               const modRun::NumberFormat& format) {
  // Reuses the section dialog's prefill; only hx, hy, d' and Nd are copied, and every other text
  // keeps the MemberTexts default, empty for lengths and moments.
  const DesignTexts section = PrefillTexts(window, format);
  MemberTexts texts;
  texts.of(MemberField::Hx) = section.hx;
  texts.of(MemberField::Hy) = section.hy;
  texts.of(MemberField::Dl) = section.dl;
  texts.of(MemberField::Nd) = section.Nd;
  return texts;
}

std::string KeptFromFile(const MemberTexts& texts, const modRun::NumberFormat& format) {
  std::string line;
  // Puts "; " between parts but not before the first one.
  const auto add = [&line](const std::string& part) { line += (line.empty() ? "" : "; ") + part; };
  // Only values that differ from the dialog's defaults are listed, so a file with none of them
  // gives an empty line.
  if (texts.stirrupMm != nbr::kDefaultStirrup) {
    add("estribo mínimo " + modRun::FormatShortest(texts.stirrupMm, format) + " mm");
  }
  if (texts.aggregateMm != nbr::kDefaultAggregate) {
    add("agregado " + modRun::FormatShortest(texts.aggregateMm, format) + " mm");
  }
  if (texts.interaction == nbr::Interaction::Approximate) {
    add("interação aproximada (17.2.5.2)");
  }
  if (texts.barCost) {
    add("custo por barra " + modRun::FormatShortest(*texts.barCost, format) + " cm²");
  }
  return line;
}

MemberTexts TextsOf(const modPrint::ColumnFileData& data, const modRun::NumberFormat& format) {
  // An absent value becomes an empty text, so an absent d', cover or mid-height moment reopens as
  // an empty field.
  const auto written = [&format](std::optional<double> value) {
    return value ? modRun::FormatShortest(*value, format) : std::string();
  };
  const nbr::ColumnInput& c = data.input.column;
  MemberTexts texts;
  texts.name = data.name;
  texts.of(MemberField::Hx) = written(c.hx);
  texts.of(MemberField::Hy) = written(c.hy);
  texts.of(MemberField::Dl) = written(c.dl);
  texts.of(MemberField::Cover) = written(c.cover);
  // An environmental class wins over a cover, and a cover wins over d'; with no class given the
  // field shows class 2.
  texts.placement = c.environmentalClass ? Placement::Caa
                    : c.cover            ? Placement::Cover
                                         : Placement::Dl;
  texts.environmentalClass = c.environmentalClass.value_or(2);
  texts.of(MemberField::Nd) = written(c.Nd);
  if (data.member) {
    const nbr::DirectionInput& x = data.input.x;
    const nbr::DirectionInput& y = data.input.y;
    // Only a member file carries lengths, supports and method; a section file leaves the lengths
    // empty and the choices at their defaults.
    texts.of(MemberField::Lex) = written(x.le);
    texts.of(MemberField::Ley) = written(y.le);
    texts.of(MemberField::MxTop) = written(x.top);
    texts.of(MemberField::MxBase) = written(x.base);
    texts.of(MemberField::MyTop) = written(y.top);
    texts.of(MemberField::MyBase) = written(y.base);
    texts.of(MemberField::MxMid) = written(x.mid);
    texts.of(MemberField::MyMid) = written(y.mid);
    texts.supportX = x.support;
    texts.supportY = y.support;
    texts.method = data.input.method;
  } else {
    // A section's moments stand at both ends: the member's equivalent with no slenderness
    // given yet.
    texts.of(MemberField::MxTop) = texts.of(MemberField::MxBase) = written(c.Mx);
    // An absent My is written as 0, so both of a direction's end moments always get a text.
    texts.of(MemberField::MyTop) = texts.of(MemberField::MyBase) = written(c.My.value_or(0));
  }
  // Rounded to a whole MPa; UnshowableIn refuses a class that is not whole, so the rounding
  // changes nothing in a file that passed it.
  if (c.materials.fckMPa) texts.fckMPa = static_cast<int>(std::lround(*c.materials.fckMPa));
  // A steel name not recognised leaves the form's default grade in place.
  if (const auto fyk = nbr::SteelGradeFyk(c.materials.steel)) {
    // The form's own spelling of the grade the file named ("ca50" reads as CA-50).
    const auto grade = std::find_if(std::begin(nbr::kSteelGrades), std::end(nbr::kSteelGrades),
                                    [&](const nbr::SteelGrade& g) { return g.fykMPa == *fyk; });
    if (grade != std::end(nbr::kSteelGrades)) texts.steel = std::string(grade->name);
  }
  if (const auto block = nbr::StressBlockNamed(c.materials.diagram)) {
    texts.diagram = *block == nbr::StressBlock::Rectangular ? "retangular" : "parábola-retângulo";
  }
  // Bars are kept only with their diameter; a layout given without one is left out, and the field
  // stays at "not given".
  if (data.bars && data.bars->diameterMm) {
    texts.bars = BarsChoice{true, c.layout, *data.bars->diameterMm};
  }
  texts.stirrupMm = c.stirrupMm;
  texts.aggregateMm = c.aggregateMm;
  texts.interaction = c.interaction;
  texts.barCost = data.barCost;
  texts.comment = data.comment;
  return texts;
}

}  // namespace ui
