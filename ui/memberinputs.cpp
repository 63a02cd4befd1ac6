#include "ui/memberinputs.h"

#include <cmath>
#include <utility>

#include "calc/formatshortest.h"
#include "nbr/material/materials.h"

namespace ui {
namespace {

std::size_t IndexOf(MemberField field) { return static_cast<std::size_t>(field); }

bool HasMid(nbr::Support support) { return support != nbr::Support::Pinned; }

// Fields that may stay empty: the moments.
bool MayBeEmpty(MemberField field) {
  switch (field) {
    case MemberField::MxTop:
    case MemberField::MxBase:
    case MemberField::MyTop:
    case MemberField::MyBase:
    case MemberField::MxMid:
    case MemberField::MyMid:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string_view SymbolOf(MemberField field) {
  switch (field) {
    case MemberField::hx:
      return "hx";
    case MemberField::hy:
      return "hy";
    case MemberField::dl:
      return "d'";
    case MemberField::cover:
      return "c";
    case MemberField::lex:
      return "le,x";
    case MemberField::ley:
      return "le,y";
    case MemberField::Nd:
      return "Nd";
    case MemberField::MxTop:
      return "Mx,topo";
    case MemberField::MxBase:
      return "Mx,base";
    case MemberField::MyTop:
      return "My,topo";
    case MemberField::MyBase:
      return "My,base";
    case MemberField::MxMid:
      return "Mx,meio";
    case MemberField::MyMid:
      return "My,meio";
  }
  return "";
}

std::string_view KeyOf(MemberField field) {
  switch (field) {
    case MemberField::hx:
      return "hx";
    case MemberField::hy:
      return "hy";
    case MemberField::dl:
      return "dl";
    case MemberField::cover:
      return "cover";
    case MemberField::lex:
      return "lex";
    case MemberField::ley:
      return "ley";
    case MemberField::Nd:
      return "nd";
    case MemberField::MxTop:
      return "mx-top";
    case MemberField::MxBase:
      return "mx-base";
    case MemberField::MyTop:
      return "my-top";
    case MemberField::MyBase:
      return "my-base";
    case MemberField::MxMid:
      return "mx-mid";
    case MemberField::MyMid:
      return "my-mid";
  }
  return "";
}

std::string& MemberTexts::of(MemberField field) { return fields[IndexOf(field)]; }

const std::string& MemberTexts::of(MemberField field) const { return fields[IndexOf(field)]; }

std::string ProblemText(const MemberProblem& problem) {
  return ProblemLine(SymbolOf(problem.field), problem.text, problem.error);
}

bool IsRead(MemberField field, const MemberTexts& texts) {
  switch (field) {
    case MemberField::dl:
      return texts.placement == Placement::Dl;
    case MemberField::cover:
      return texts.placement == Placement::Cover;
    case MemberField::MxMid:
      return HasMid(texts.supportX);
    case MemberField::MyMid:
      return HasMid(texts.supportY);
    default:
      return true;
  }
}

std::variant<MemberRequest, std::vector<MemberProblem>> ReadMember(
    const MemberTexts& texts, const modRun::NumberFormat& format) {
  std::vector<std::optional<double>> values(std::size(kMemberFields));
  std::vector<MemberProblem> problems;
  for (const MemberField field : kMemberFields) {
    if (!IsRead(field, texts)) continue;
    const std::string& text = texts.of(field);
    const auto read = modRun::ReadDouble(text, format);
    if (const double* value = std::get_if<double>(&read)) {
      values[IndexOf(field)] = *value;
      continue;
    }
    const auto error = std::get<modRun::ParseError>(read);
    if (MayBeEmpty(field) && error == modRun::ParseError::Empty) continue;
    problems.push_back({field, text, error});
  }
  if (!problems.empty()) return problems;

  const auto at = [&](MemberField field) { return values[IndexOf(field)]; };
  MemberRequest request;
  nbr::MemberColumnInput& in = request.input;
  nbr::ColumnInput& column = in.column;
  column.hx = *at(MemberField::hx);
  column.hy = *at(MemberField::hy);
  column.dl = at(MemberField::dl);
  column.cover = at(MemberField::cover);
  column.Nd = *at(MemberField::Nd);
  column.materials.fckMPa = texts.fckMPa;
  column.materials.steel = texts.steel;
  column.materials.diagram = texts.diagram;
  ApplyChoices(column, texts.placement, texts.environmentalClass, texts.bars);
  in.x = {*at(MemberField::lex), at(MemberField::MxTop).value_or(0),
          at(MemberField::MxBase).value_or(0), at(MemberField::MxMid), texts.supportX};
  in.y = {*at(MemberField::ley), at(MemberField::MyTop).value_or(0),
          at(MemberField::MyBase).value_or(0), at(MemberField::MyMid), texts.supportY};
  in.method = texts.method;
  column.stirrupMm = texts.stirrupMm;
  column.aggregateMm = texts.aggregateMm;
  column.interaction = texts.interaction;
  if (texts.bars.given) request.bars = nbr::BarSize{std::nullopt, texts.bars.diameterMm};
  request.barCost = texts.barCost.value_or(nbr::kDefaultBarCost);
  return request;
}

modPrint::ColumnFileData FileDataOf(const MemberRequest& request, const MemberTexts& texts) {
  modPrint::ColumnFileData data;
  data.name = texts.name;
  data.input = request.input;
  data.member = true;
  data.bars = request.bars;
  data.barCost = texts.barCost;
  return data;
}

MemberTexts PrefillMemberTexts(const modRun::InputTexts& window,
                               const modRun::NumberFormat& format) {
  const DesignTexts section = PrefillTexts(window, format);
  MemberTexts texts;
  texts.of(MemberField::hx) = section.hx;
  texts.of(MemberField::hy) = section.hy;
  texts.of(MemberField::dl) = section.dl;
  texts.of(MemberField::Nd) = section.Nd;
  return texts;
}

std::string KeptFromFile(const MemberTexts& texts, const modRun::NumberFormat& format) {
  std::string line;
  const auto add = [&line](const std::string& part) { line += (line.empty() ? "" : "; ") + part; };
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
  const auto written = [&format](std::optional<double> value) {
    return value ? modRun::FormatShortest(*value, format) : std::string();
  };
  const nbr::ColumnInput& c = data.input.column;
  MemberTexts texts;
  texts.name = data.name;
  texts.of(MemberField::hx) = written(c.hx);
  texts.of(MemberField::hy) = written(c.hy);
  texts.of(MemberField::dl) = written(c.dl);
  texts.of(MemberField::cover) = written(c.cover);
  texts.placement = c.environmentalClass ? Placement::Caa
                    : c.cover            ? Placement::Cover
                                         : Placement::Dl;
  texts.environmentalClass = c.environmentalClass.value_or(2);
  texts.of(MemberField::Nd) = written(c.Nd);
  if (data.member) {
    const nbr::DirectionInput& x = data.input.x;
    const nbr::DirectionInput& y = data.input.y;
    texts.of(MemberField::lex) = written(x.le);
    texts.of(MemberField::ley) = written(y.le);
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
    texts.of(MemberField::MyTop) = texts.of(MemberField::MyBase) = written(c.My.value_or(0));
  }
  if (c.materials.fckMPa) texts.fckMPa = static_cast<int>(std::lround(*c.materials.fckMPa));
  if (const auto fyk = nbr::SteelGradeFyk(c.materials.steel)) {
    texts.steel = *fyk == 250 ? "CA-25" : *fyk == 600 ? "CA-60" : "CA-50";
  }
  if (const auto block = nbr::StressBlockNamed(c.materials.diagram)) {
    texts.diagram = *block == nbr::StressBlock::Rectangular ? "retangular" : "parábola-retângulo";
  }
  if (data.bars && data.bars->diameterMm) {
    texts.bars = BarsChoice{true, c.layout, *data.bars->diameterMm};
  }
  texts.stirrupMm = c.stirrupMm;
  texts.aggregateMm = c.aggregateMm;
  texts.interaction = c.interaction;
  texts.barCost = data.barCost;
  return texts;
}

}  // namespace ui
