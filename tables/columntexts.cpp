/*
 * Turns the texts of one column's entries, taken from a table row or the command line, into the
 * parsed input the nbr design works with. Over merges a row with the command line, taking
 * alternative entries such as hx or d, and each material group, as a whole from one source.
 * ParseColumn then reads every number in the user's number format and checks which entries may go
 * together. It also applies gamma_f and the moment unit, and returns either the column or the
 * first problem in Portuguese. DesignLoads reports the factored loads that ParseColumn produced.
 */
#include "tables/columntexts.h"

#include <utility>

#include "calc/parsesingle.h"
#include "tables/fieldrange.h"

namespace tables {
namespace {

// True when any of the pointed-to texts holds a value, even an empty one.
bool AnyGiven(std::initializer_list<const std::optional<std::string>*> cells) {
  for (const auto* cell : cells) {
    if (*cell) return true;
  }
  return false;
}

// Takes a group of entries from the command line only when the row gives none of them.
void FillGroup(ColumnTexts& merged, const ColumnTexts& row, const ColumnTexts& commandLine,
               std::initializer_list<std::optional<std::string> ColumnTexts::*> group) {
  // Any entry of the group given in the row keeps the command line out of the whole group. A row
  // with d and a command line with hx give d alone, where merging entry by entry would give both
  // and be refused.
  for (auto member : group) {
    if (row.*member) return;
  }
  for (auto member : group) merged.*member = commandLine.*member;
}

}  // namespace

// Keeps only the two face counts; a text ReadLayoutText cannot read gives nullopt.
std::optional<nbr::Layout> ReadLayout(const std::string& text) {
  const auto counts = nbr::ReadLayoutText(text);
  if (!counts) return std::nullopt;
  return nbr::Layout{counts->nx, counts->ny};
}

// The SupportX choices serve the y axis too; any value other than the three gives nullopt.
std::optional<nbr::Support> ReadSupport(const std::string& text) {
  const auto value = nbr::ChoiceValue(nbr::FieldId::SupportX, text);
  if (value == "biapoiado") return nbr::Support::Pinned;
  if (value == "balanco") return nbr::Support::Cantilever;
  if (value == "transversal") return nbr::Support::TransverseLoads;
  return std::nullopt;
}

std::optional<int> ReadEnvironmentalClass(const std::string& text) {
  const auto value = nbr::ChoiceValue(nbr::FieldId::Caa, text);
  const char* names[] = {"I", "II", "III", "IV"};
  for (int k = 0; k < 4; ++k) {
    if (value == names[k]) return k + 1;
  }
  return std::nullopt;
}

// Maps each field to the ColumnTexts member holding its text; a value outside the listed cases
// falls through to nullptr.
std::optional<std::string> ColumnTexts::*TextOf(nbr::FieldId field) {
  using F = nbr::FieldId;
  switch (field) {
    case F::Hx:
      return &ColumnTexts::hx;
    case F::Hy:
      return &ColumnTexts::hy;
    case F::D:
      return &ColumnTexts::d;
    case F::Dl:
      return &ColumnTexts::dl;
    case F::Cover:
      return &ColumnTexts::cover;
    case F::Caa:
      return &ColumnTexts::caa;
    case F::Bars:
      return &ColumnTexts::bars;
    case F::Phi:
      return &ColumnTexts::phi;
    case F::Stirrup:
      return &ColumnTexts::stirrup;
    case F::Aggregate:
      return &ColumnTexts::agg;
    case F::Nd:
      return &ColumnTexts::Nd;
    case F::Mx:
      return &ColumnTexts::Mx;
    case F::My:
      return &ColumnTexts::My;
    case F::Interaction:
      return &ColumnTexts::interaction;
    case F::BarCost:
      return &ColumnTexts::barCost;
    case F::Fck:
      return &ColumnTexts::fck;
    case F::Fcd:
      return &ColumnTexts::fcd;
    case F::Steel:
      return &ColumnTexts::steel;
    case F::Fyk:
      return &ColumnTexts::fyk;
    case F::Fyd:
      return &ColumnTexts::fyd;
    case F::Diagram:
      return &ColumnTexts::diagram;
    case F::Lex:
      return &ColumnTexts::lex;
    case F::Ley:
      return &ColumnTexts::ley;
    case F::MxTop:
      return &ColumnTexts::mxTop;
    case F::MxBase:
      return &ColumnTexts::mxBase;
    case F::MyTop:
      return &ColumnTexts::myTop;
    case F::MyBase:
      return &ColumnTexts::myBase;
    case F::MxMid:
      return &ColumnTexts::mxMid;
    case F::MyMid:
      return &ColumnTexts::myMid;
    case F::SupportX:
      return &ColumnTexts::supportX;
    case F::SupportY:
      return &ColumnTexts::supportY;
    case F::SecondOrder:
      return &ColumnTexts::secondOrder;
    case F::GammaF:
      return &ColumnTexts::gammaF;
    case F::As1:
      return &ColumnTexts::As1;
    case F::PhiMin:
      return &ColumnTexts::phiMin;
    case F::PhiMax:
      return &ColumnTexts::phiMax;
    case F::GammaC:
      return &ColumnTexts::gammaC;
    case F::GammaS:
      return &ColumnTexts::gammaS;
    case F::MomentUnit:
      return &ColumnTexts::momentUnit;
  }
  return nullptr;
}

// Members in this list are filled one by one, only where the row is empty. hx, d, dl, cover, caa
// and the concrete and steel entries are left to the groups below, so the row's choice of one
// alternative is never mixed with another from the command line.
ColumnTexts Over(const ColumnTexts& row, const ColumnTexts& commandLine) {
  ColumnTexts merged = row;
  for (auto member : {&ColumnTexts::hy,       &ColumnTexts::As1,       &ColumnTexts::phi,
                      &ColumnTexts::bars,     &ColumnTexts::stirrup,   &ColumnTexts::agg,
                      &ColumnTexts::phiMin,   &ColumnTexts::phiMax,    &ColumnTexts::Nd,
                      &ColumnTexts::Mx,       &ColumnTexts::My,        &ColumnTexts::interaction,
                      &ColumnTexts::barCost,  &ColumnTexts::gammaC,    &ColumnTexts::gammaS,
                      &ColumnTexts::diagram,  &ColumnTexts::lex,       &ColumnTexts::ley,
                      &ColumnTexts::mxTop,    &ColumnTexts::mxBase,    &ColumnTexts::myTop,
                      &ColumnTexts::myBase,   &ColumnTexts::mxMid,     &ColumnTexts::myMid,
                      &ColumnTexts::supportX, &ColumnTexts::supportY,  &ColumnTexts::secondOrder,
                      &ColumnTexts::gammaF,   &ColumnTexts::momentUnit}) {
    if (!(merged.*member)) merged.*member = commandLine.*member;
  }
  FillGroup(merged, row, commandLine, {&ColumnTexts::hx, &ColumnTexts::d});
  // dl, cover and caa all lead to d', so they come together from one source.
  FillGroup(merged, row, commandLine, {&ColumnTexts::dl, &ColumnTexts::cover, &ColumnTexts::caa});
  // Any of fck or fcd in the row, and likewise any of steel, fyk or fyd, keeps the whole matching
  // group from the command line out.
  if (!AnyGiven({&row.fck, &row.fcd})) {
    merged.fck = commandLine.fck;
    merged.fcd = commandLine.fcd;
  }
  if (!AnyGiven({&row.steel, &row.fyk, &row.fyd})) {
    merged.steel = commandLine.steel;
    merged.fyk = commandLine.fyk;
    merged.fyd = commandLine.fyd;
  }
  return merged;
}

// Applies only when neither length is given; the first stray entry, in the listed order, is named.
std::optional<std::string> MemberEntryWithoutLength(const ColumnTexts& texts) {
  if (texts.lex || texts.ley) return std::nullopt;
  const std::pair<const char*, std::optional<std::string> ColumnTexts::*> entries[] = {
      {"Mx_topo", &ColumnTexts::mxTop},           {"Mx_base", &ColumnTexts::mxBase},
      {"My_topo", &ColumnTexts::myTop},           {"My_base", &ColumnTexts::myBase},
      {"Mx_meio", &ColumnTexts::mxMid},           {"My_meio", &ColumnTexts::myMid},
      {"support_x", &ColumnTexts::supportX},      {"support_y", &ColumnTexts::supportY},
      {"second_order", &ColumnTexts::secondOrder}};
  for (const auto& [name, entry] : entries) {
    if (texts.*entry) {
      return std::string(name) +
             " só vale para o pilar como barra: informe também lex e ley, os comprimentos de "
             "flambagem";
    }
  }
  return std::nullopt;
}

// In checking, exactly one of the bar area and diameter goes into bars. In designing, the area is
// refused, and phi and the layout become bounds. The layout is set on the column in both cases.
std::optional<std::string> PlaceBars(const BarEntries& given, bool check,
                                     const BarEntryNames& names, nbr::ColumnInput& in,
                                     nbr::BarSize& bars) {
  // The hint names another command only when names gives one; an empty otherCommand adds nothing.
  const auto hint = [&](const char* what) {
    return names.otherCommand.empty() ? std::string()
                                      : "; " + std::string(what) + ", use " + names.otherCommand;
  };
  if (given.layout) in.layout = *given.layout;
  if (check) {
    if (given.area && given.diameterMm) {
      return "informe " + names.area + " ou " + names.diameter + ", não os dois";
    }
    if (!given.area && !given.diameterMm) {
      return "falta a barra: informe " + names.area + " ou " + names.diameter +
             hint("para escolher a bitola");
    }
    bars = {given.area, given.diameterMm};
    return std::nullopt;
  }
  // A design chooses a commercial diameter: the area of one bar cannot be kept.
  if (given.area) {
    return names.area + " dá a área de uma barra, que o dimensionamento não fixa: informe " +
           names.diameter + " ou tire " + names.area + hint("para verificar essas barras");
  }
  if (given.layout) in.bounds.layout = *given.layout;
  if (given.diameterMm) in.bounds.diameterMm = *given.diameterMm;
  return std::nullopt;
}

std::variant<ParsedColumn, std::string> ParseColumn(const ColumnTexts& texts,
                                                    const modRun::NumberFormat& format,
                                                    bool withBars) {
  // Reading goes on after a problem, but every read and refuse after the first does nothing, so
  // the first problem in step order is the one returned.
  std::optional<std::string> problem;
  // Reads one entry into `target`; the first problem is kept.
  const auto read = [&](const char* name, const std::optional<std::string>& text, auto& target) {
    // An absent text leaves the target as it was, so values set before a read survive it.
    if (problem || !text) return;
    const auto value = modRun::ReadDouble(*text, format);
    if (const auto* error = std::get_if<modRun::ParseError>(&value)) {
      // An empty entry's message leaves out the text, which would show nothing.
      problem = *error == modRun::ParseError::Empty
                    ? std::string(name) + " " + std::string(modRun::ParseErrorText(*error))
                    : std::string(name) + " = “" + *text + "” " +
                          std::string(modRun::ParseErrorText(*error));
      return;
    }
    target = std::get<double>(value);
  };
  const auto require = [&](const char* name, const std::optional<std::string>& text,
                           double& target) {
    if (!problem && !text) problem = std::string(name) + " está vazio";
    read(name, text, target);
  };
  const auto refuse = [&](std::string text) {
    if (!problem) problem = std::move(text);
  };

  ParsedColumn column;
  nbr::ColumnInput& in = column.input;
  if (texts.hx && texts.d) refuse("informe h (hx) ou d, não os dois");
  if (!texts.hx && !texts.d) refuse("falta h (hx) ou d");
  read(texts.hxName.c_str(), texts.hx, in.hx);
  require(texts.hyName.c_str(), texts.hy, in.hy);
  std::optional<double> d;
  read("d", texts.d, d);
  read("dl", texts.dl, in.dl);
  read("cover", texts.cover, in.cover);
  if (!problem && texts.caa) {
    in.environmentalClass = ReadEnvironmentalClass(*texts.caa);
    if (!in.environmentalClass) refuse("CAA = “" + *texts.caa + "”: use I, II, III ou IV");
  }
  // The schema's d' where nothing gives it.
  if (!in.dl && !in.cover && !in.environmentalClass) in.dl = nbr::DefaultValue(nbr::FieldId::Dl);
  if (d) {
    if (!in.dl) refuse("com d informe também d' (dl): d' não decorre do cobrimento sem a barra");
    // The section's depth is the primary dimension: d is converted once.
    in.hx = *d + in.dl.value_or(0);
  }
  BarEntries barEntries;
  if (!problem && texts.bars) {
    barEntries.layout = ReadLayout(*texts.bars);
    if (!barEntries.layout)
      refuse("barras = “" + *texts.bars + "”: escreva nx x ny, como 3x2 (de 2 a " +
             std::to_string(nbr::kMostBarsPerFace) + " por face)");
  }
  read("As1", texts.As1, barEntries.area);
  read("phi", texts.phi, barEntries.diameterMm);
  if (!problem) {
    // Bars are placed only if nothing earlier failed, and with default entry names.
    if (auto refused = PlaceBars(barEntries, withBars, {}, in, column.bars)) refuse(*refused);
  }
  if (!withBars) {
    nbr::DesignBounds& bounds = in.bounds;
    read("phi-min", texts.phiMin, bounds.leastDiameterMm);
    read("phi-max", texts.phiMax, bounds.largestDiameterMm);
    // bounds.diameterMm holds phi, placed there by PlaceBars; each diameter must be above 0 and at
    // most 100 mm.
    for (const auto& [name, given] :
         {std::pair{"phi", bounds.diameterMm}, std::pair{"phi-min", bounds.leastDiameterMm},
          std::pair{"phi-max", bounds.largestDiameterMm}}) {
      if (!problem && given && !(*given > 0 && *given <= 100)) {
        refuse(std::string(name) + " deve estar entre 0 e 100 mm");
      }
    }
    // phi fixes the diameter, so a range given beside it is refused.
    if (bounds.diameterMm && (bounds.leastDiameterMm || bounds.largestDiameterMm)) {
      refuse("informe phi ou a faixa phi-min e phi-max, não os dois");
    }
    if (!problem && bounds.leastDiameterMm && bounds.largestDiameterMm &&
        *bounds.leastDiameterMm > *bounds.largestDiameterMm) {
      refuse("phi-min é maior que phi-max");
    }
  }
  read("stirrup", texts.stirrup, in.stirrupMm);
  read("agg", texts.agg, in.aggregateMm);
  // A characteristic Nd needs a typed gamma_f; the default alone is not accepted.
  if (texts.ndCharacteristic && !texts.gammaF) {
    refuse(texts.ndName + " é a força normal característica, e a linha não dá gamma_f");
  }
  require(texts.ndName.c_str(), texts.Nd, in.Nd);
  // Either buckling length makes the column a member, whose moments then come by end instead of Mx
  // and My.
  const bool member = texts.lex || texts.ley;
  if (auto stray = MemberEntryWithoutLength(texts)) refuse(std::move(*stray));
  if (member) {
    // A member's moments come by end: a section's moment beside them would go unused.
    for (const auto& [name, given] : {std::pair{texts.mxName, texts.Mx.has_value()},
                                      std::pair{std::string("My"), texts.My.has_value()}}) {
      if (!given) continue;
      const std::string axis = name == "My" ? "My" : "Mx";
      refuse(name +
             " não é usado no pilar como barra (com lex e ley): informe os momentos de 1ª "
             "ordem nas extremidades, " +
             axis + "_topo e " + axis + "_base");
    }
  } else {
    // Only a section column needs Mx; My stays optional.
    require(texts.mxName.c_str(), texts.Mx, in.Mx);
    read("My", texts.My, in.My);
  }
  if (!problem && texts.interaction) {
    const auto mode = nbr::ChoiceValue(nbr::FieldId::Interaction, *texts.interaction);
    if (mode == "exact") {
      in.interaction = nbr::Interaction::Exact;
    } else if (mode == "aprox") {
      in.interaction = nbr::Interaction::Approximate;
    } else {
      refuse("interação = “" + *texts.interaction + "”: use " +
             nbr::ChoiceList(nbr::FieldId::Interaction));
    }
  }
  read("bar-cost", texts.barCost, column.barCost);
  // gamma_f must be read before the moments and Nd are factored below, and the range check applies
  // to the default as well.
  double gammaF = nbr::DefaultValue(nbr::FieldId::GammaF).value_or(1);
  read("gamma-f", texts.gammaF, gammaF);
  if (const std::string why = OutOfRange(nbr::FieldId::GammaF, gammaF, format); !why.empty()) {
    refuse(std::string(nbr::FieldOf(nbr::FieldId::GammaF).symbol) + " " + why);
  }
  // Moments in kN·m are converted once, here.
  double momentScale = 1;
  if (!problem && texts.momentUnit) {
    const auto unit = nbr::ChoiceValue(nbr::FieldId::MomentUnit, *texts.momentUnit);
    if (unit == "kNm") {
      // kN·m become kN·cm, so 12 kN·m becomes 1200; kNcm keeps the scale at 1.
      momentScale = 100;
    } else if (unit != "kNcm") {
      refuse("unidade de momento “" + *texts.momentUnit + "”: use kNm ou kNcm");
    }
  }
  if (member) {
    nbr::MemberColumnInput m;
    const auto direction = [&](const char* axis, const std::optional<std::string>& le,
                               const std::optional<std::string>& top,
                               const std::optional<std::string>& base,
                               const std::optional<std::string>& mid,
                               const std::optional<std::string>& support, nbr::DirectionInput& d) {
      const std::string a(axis);
      // Each axis needs its own length; the message asks for both because a member takes lex and
      // ley together.
      if (!problem && !le) refuse("falta le" + a + ": informe os dois comprimentos de flambagem");
      read(("le" + a).c_str(), le, d.le);
      read(("M" + a + "_topo").c_str(), top, d.top);
      read(("M" + a + "_base").c_str(), base, d.base);
      read(("M" + a + "_meio").c_str(), mid, d.mid);
      if (!problem && support) {
        const auto s = ReadSupport(*support);
        if (!s)
          refuse("apoio " + a + " = “" + *support + "”: use biapoiado, balanco ou transversal");
        if (s) d.support = *s;
      }
      // Held at both ends without loads along the height, the mid-height moment follows from
      // the ends: one typed in would go unused.
      if (!problem && d.mid && d.support == nbr::Support::Pinned) {
        refuse("M" + a + "_meio só vale com apoio " + a +
               " balanco ou transversal (cargas ao longo da altura)");
      }
      // End moments are factored here: Mx_topo 12 kN·m with gamma_f 1.4 becomes 12 × 1.4 × 100 =
      // 1680 kN·cm.
      d.top *= gammaF * momentScale;
      d.base *= gammaF * momentScale;
      if (d.mid) *d.mid *= gammaF * momentScale;
    };
    direction("x", texts.lex, texts.mxTop, texts.mxBase, texts.mxMid, texts.supportX, m.x);
    direction("y", texts.ley, texts.myTop, texts.myBase, texts.myMid, texts.supportY, m.y);
    if (!problem && texts.secondOrder) {
      const auto method = nbr::ChoiceValue(nbr::FieldId::SecondOrder, *texts.secondOrder);
      if (method == "curvatura") {
        m.method = nbr::SecondOrderMethod::Curvature;
      } else if (method == "rigidez") {
        m.method = nbr::SecondOrderMethod::Stiffness;
      } else {
        refuse("2ª ordem = “" + *texts.secondOrder + "”: use curvatura ou rigidez");
      }
    }
    // The member's copy of the column is filled in only at the end, after factoring and the
    // default materials.
    column.member = m;
  }
  // Nd is only factored; the unit scale applies to moments.
  in.Nd *= gammaF;
  in.Mx *= gammaF * momentScale;
  if (in.My) *in.My *= gammaF * momentScale;
  nbr::MaterialChoices& m = in.materials;
  read("fck", texts.fck, m.fckMPa);
  read("fcd", texts.fcd, m.fcdMPa);
  read("gamma-c", texts.gammaC, m.gammaC);
  read("fyk", texts.fyk, m.fykMPa);
  read("fyd", texts.fyd, m.fydMPa);
  read("gamma-s", texts.gammaS, m.gammaS);
  if (problem) return *problem;
  // Absent steel and diagram become empty strings, which WithDefaultMaterials then fills.
  m.steel = texts.steel.value_or("");
  m.diagram = texts.diagram.value_or("");
  m = nbr::WithDefaultMaterials(m);
  if (column.member) column.member->column = in;
  // gammaF is recorded only when gamma_f was typed, so DesignLoads reports nothing for a column
  // given without it.
  if (texts.gammaF) column.gammaF = gammaF;
  return column;
}

// These names follow the order of DesignLoads; the member list has no mid-height moments.
std::vector<std::string> DesignLoadNames(bool member) {
  if (member) {
    return {"gamma_f", "Nd_d", "Mx_topo_d", "Mx_base_d", "My_topo_d", "My_base_d"};
  }
  return {"gamma_f", "Nd_d", "Mx_d", "My_d"};
}

std::vector<std::pair<std::string, double>> DesignLoads(const ParsedColumn& column) {
  // No loads are reported unless gamma_f was typed, matching ParseColumn's recording of gammaF.
  if (!column.gammaF) return {};
  const nbr::ColumnInput& in = column.input;
  std::vector<std::pair<std::string, double>> loads = {{"gamma_f", *column.gammaF},
                                                       {"Nd_d", in.Nd}};
  if (column.member) {
    const nbr::MemberColumnInput& m = *column.member;
    loads.insert(loads.end(), {{"Mx_topo_d", m.x.top},
                               {"Mx_base_d", m.x.base},
                               {"My_topo_d", m.y.top},
                               {"My_base_d", m.y.base}});
  } else {
    loads.emplace_back("Mx_d", in.Mx);
    // My_d appears only when My was given.
    if (in.My) loads.emplace_back("My_d", *in.My);
  }
  return loads;
}

}  // namespace tables
