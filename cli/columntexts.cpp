/*
 * Reads a column's entries as the user typed them, from command-line options or table rows, into
 * the core's column input. OptionTexts gathers the command-line texts, and Over lays a table row
 * over them, entry by entry or group by group. ParseColumn checks and converts the merged texts
 * and keeps only the first problem, in Portuguese. Small readers turn bar layouts, support kinds
 * and environmental classes into core values. ParseColumn alone applies γf to loads and the moment
 * unit to moments, so callers pass the values as typed.
 */
#include "cli/columntexts.h"

#include <cctype>
#include <utility>

#include "calc/fields.h"
#include "calc/formatshortest.h"
#include "calc/parsesingle.h"

namespace cli {
namespace {

// The window's fixed value as the decimal the user reads.
double FixedValue(modRun::Field field) { return modRun::DecimalOf(*modRun::InfoOf(field).fixed); }

// True when any of the pointed-to entries holds a text.
bool AnyGiven(std::initializer_list<const std::optional<std::string>*> cells) {
  for (const auto* cell : cells) {
    if (*cell) return true;
  }
  return false;
}

// Takes a group of entries from the command line only when the row gives none of them.
void FillGroup(ColumnTexts& merged, const ColumnTexts& row, const ColumnTexts& commandLine,
               std::initializer_list<std::optional<std::string> ColumnTexts::*> group) {
  // Any one entry of the group present in the row keeps the whole group as the row gave it. So a
  // row with hx but no d leaves d empty rather than taking --d.
  for (auto member : group) {
    if (row.*member) return;
  }
  for (auto member : group) merged.*member = commandLine.*member;
}

// Each byte goes through unsigned char, so bytes above 127 are never passed as negative values.
// Multibyte letters such as ç are left as they are.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<nbr::Layout> ReadLayout(const std::string& text) {
  std::string t = Lower(text);
  // Only the first × or * is replaced, whatever its byte length: "3×2" becomes "3x2".
  for (const std::string times : {"×", "*"}) {
    const auto at = t.find(times);
    if (at != std::string::npos) t.replace(at, times.size(), "x");
  }
  const auto x = t.find('x');
  // The first x needs digits on both sides: "x3" and "3x" are refused. In "3x2x1" the part "2x1"
  // fails the digit test.
  if (x == std::string::npos || x == 0 || x + 1 >= t.size()) return std::nullopt;
  const auto number = [](const std::string& part) -> std::optional<int> {
    // A few digits at most, so that no count overflows before it is compared.
    if (part.empty() || part.size() > 3) return std::nullopt;
    for (const char c : part) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    const int count = std::stoi(part);
    if (count > nbr::kMostBarsPerFace) return std::nullopt;
    return count;
  };
  const auto nx = number(t.substr(0, x));
  const auto ny = number(t.substr(x + 1));
  // Each face needs at least two bars: "3x2" gives Layout{3, 2}, while "1x4" is refused.
  if (!nx || !ny || *nx < 2 || *ny < 2) return std::nullopt;
  return nbr::Layout{*nx, *ny};
}

std::optional<nbr::Support> ReadSupport(const std::string& text) {
  const std::string t = Lower(text);
  if (t == "biapoiado" || t == "biapoiada") return nbr::Support::Pinned;
  // Lower does not touch the bytes of ç or Ç, so the spelling with a capital Ç is listed on its
  // own.
  if (t == "balanco" || t == "balanço" || t == "balanÇo") return nbr::Support::Cantilever;
  if (t == "transversal" || t == "transversais") return nbr::Support::TransverseLoads;
  return std::nullopt;
}

std::optional<int> ReadEnvironmentalClass(const std::string& text) {
  const std::string t = Lower(text);
  const char* names[] = {"i", "ii", "iii", "iv"};
  for (int k = 0; k < 4; ++k) {
    // Roman and Arabic numerals are both read: "iii", "III" and "3" all give class 3.
    if (t == names[k] || t == std::to_string(k + 1)) return k + 1;
  }
  return std::nullopt;
}

ColumnTexts OptionTexts(const ParsedOptions& options) {
  ColumnTexts texts;
  // The first name wins when both are given, so --hx beats --h, --hy beats --b and --mx beats
  // --md.
  const auto either = [&](const char* a, const char* b) {
    const auto first = options.value(a);
    return first ? first : options.value(b);
  };
  texts.hx = either("hx", "h");
  texts.hy = either("hy", "b");
  // When the alternate name was used, it is kept so that problems name the entry the user typed.
  if (!options.value("hx") && options.value("h")) texts.hxName = "h";
  if (!options.value("hy") && options.value("b")) texts.hyName = "b";
  if (!options.value("mx") && options.value("md")) texts.mxName = "Md";
  texts.d = options.value("d");
  texts.dl = options.value("dl");
  texts.cover = options.value("cover");
  texts.caa = options.value("caa");
  texts.As1 = options.value("as1");
  texts.phi = options.value("phi");
  texts.bars = options.value("bars");
  texts.stirrup = options.value("stirrup");
  texts.agg = options.value("agg");
  texts.Nd = options.value("nd");
  texts.Mx = either("mx", "md");
  texts.My = options.value("my");
  texts.interaction = options.value("interaction");
  texts.barCost = options.value("bar-cost");
  texts.fck = options.value("fck");
  texts.fcd = options.value("fcd");
  texts.gammaC = options.value("gamma-c");
  texts.steel = options.value("steel");
  texts.fyk = options.value("fyk");
  texts.fyd = options.value("fyd");
  texts.gammaS = options.value("gamma-s");
  texts.diagram = options.value("diagram");
  texts.lex = options.value("lex");
  texts.ley = options.value("ley");
  texts.mxTop = options.value("mx-top");
  texts.mxBase = options.value("mx-base");
  texts.myTop = options.value("my-top");
  texts.myBase = options.value("my-base");
  texts.mxMid = options.value("mx-mid");
  texts.myMid = options.value("my-mid");
  texts.supportX = options.value("support-x");
  texts.supportY = options.value("support-y");
  texts.secondOrder = options.value("second-order");
  texts.gammaF = options.value("gamma-f");
  texts.momentUnit = options.value("moment-unit");
  return texts;
}

// Entries outside any group are taken one at a time. The row's entry wins, and the command line
// fills only what the row left empty.
ColumnTexts Over(const ColumnTexts& row, const ColumnTexts& commandLine) {
  ColumnTexts merged = row;
  for (auto member :
       {&ColumnTexts::hy,          &ColumnTexts::As1,      &ColumnTexts::phi,
        &ColumnTexts::bars,        &ColumnTexts::stirrup,  &ColumnTexts::agg,
        &ColumnTexts::Nd,          &ColumnTexts::Mx,       &ColumnTexts::My,
        &ColumnTexts::interaction, &ColumnTexts::barCost,  &ColumnTexts::gammaC,
        &ColumnTexts::gammaS,      &ColumnTexts::diagram,  &ColumnTexts::lex,
        &ColumnTexts::ley,         &ColumnTexts::mxTop,    &ColumnTexts::mxBase,
        &ColumnTexts::myTop,       &ColumnTexts::myBase,   &ColumnTexts::mxMid,
        &ColumnTexts::myMid,       &ColumnTexts::supportX, &ColumnTexts::supportY,
        &ColumnTexts::secondOrder, &ColumnTexts::gammaF,   &ColumnTexts::momentUnit}) {
    if (!(merged.*member)) merged.*member = commandLine.*member;
  }
  // h and d are two ways of giving the depth. A row giving either one must not meet the other from
  // the command line, which ParseColumn would refuse as both given.
  FillGroup(merged, row, commandLine, {&ColumnTexts::hx, &ColumnTexts::d});
  // d', cover and CAA all bear on d', so the row's choice among them replaces the command line's
  // as a whole.
  FillGroup(merged, row, commandLine, {&ColumnTexts::dl, &ColumnTexts::cover, &ColumnTexts::caa});
  // Concrete from the row, fck or fcd, shuts out both of the command line's concrete entries.
  if (!AnyGiven({&row.fck, &row.fcd})) {
    merged.fck = commandLine.fck;
    merged.fcd = commandLine.fcd;
  }
  // Likewise any of steel, fyk or fyd in the row replaces all three from the command line.
  if (!AnyGiven({&row.steel, &row.fyk, &row.fyd})) {
    merged.steel = commandLine.steel;
    merged.fyk = commandLine.fyk;
    merged.fyd = commandLine.fyd;
  }
  return merged;
}

// Names the first member-only entry given without either buckling length. Nothing is named when
// lex or ley is present.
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

std::variant<ParsedColumn, std::string> ParseColumn(const ColumnTexts& texts,
                                                    const modRun::NumberFormat& format,
                                                    bool withBars) {
  // Once a problem is set, every later read, require and refuse does nothing. Unguarded steps,
  // such as the scaling, still run on default values, but their result is dropped.
  std::optional<std::string> problem;
  // Reads one entry into `target`; the first problem is kept.
  const auto read = [&](const char* name, const std::optional<std::string>& text, auto& target) {
    // An absent text leaves the target at its default, which keeps optional entries unset.
    if (problem || !text) return;
    const auto value = modRun::ReadDouble(*text, format);
    if (const auto* error = std::get_if<modRun::ParseError>(&value)) {
      // An empty entry gives "name" and the error. Any other error also quotes the text that was
      // typed.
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
  // hx, hy and Mx carry the names the user typed, h, b and Md, when the alternates were used.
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
  // Today's default d' where nothing gives it.
  if (!in.dl && !in.cover && !in.environmentalClass) in.dl = FixedValue(modRun::Field::dl);
  if (d) {
    // With cover or CAA given, d' is not defaulted, so d alone cannot fix the depth. For example,
    // d = 45 with dl = 5 gives hx = 50.
    if (!in.dl) refuse("com d informe também d' (dl): d' não decorre do cobrimento sem a barra");
    // The section's depth is the primary dimension: d is converted once.
    in.hx = *d + in.dl.value_or(0);
  }
  if (!problem && texts.bars) {
    const auto layout = ReadLayout(*texts.bars);
    if (!layout)
      refuse("barras = “" + *texts.bars + "”: escreva nx x ny, como 3x2 (de 2 a " +
             std::to_string(nbr::kMostBarsPerFace) + " por face)");
    if (layout) in.layout = *layout;
  }
  // When bars are asked for, exactly one of As1 and φ must be given.
  if (withBars) {
    if (texts.As1 && texts.phi) refuse("informe As1 ou φ (phi), não os dois");
    if (!texts.As1 && !texts.phi) refuse("falta a barra: informe As1 ou φ (phi)");
    read("As1", texts.As1, column.bars.area);
    read("phi", texts.phi, column.bars.diameterMm);
  }
  read("stirrup", texts.stirrup, in.stirrupMm);
  read("agg", texts.agg, in.aggregateMm);
  require("Nd", texts.Nd, in.Nd);
  // Either buckling length makes the column a member. A missing other length is refused inside
  // direction below.
  const bool member = texts.lex || texts.ley;
  if (auto stray = MemberEntryWithoutLength(texts)) refuse(std::move(*stray));
  if (member) {
    // A member's moments come by end: a section's moment beside them would go unused.
    for (const auto& [name, given] : {std::pair{texts.mxName, texts.Mx.has_value()},
                                      std::pair{std::string("My"), texts.My.has_value()}}) {
      if (!given) continue;
      // mxName may be "Md", but the end moments suggested are still Mx_topo and Mx_base.
      const std::string axis = name == "My" ? "My" : "Mx";
      refuse(name +
             " não é usado no pilar como barra (com lex e ley): informe os momentos de 1ª "
             "ordem nas extremidades, " +
             axis + "_topo e " + axis + "_base");
    }
  } else {
    // Only a section needs Mx; My stays optional, and for a member both are left unread.
    require(texts.mxName.c_str(), texts.Mx, in.Mx);
    read("My", texts.My, in.My);
  }
  if (!problem && texts.interaction) {
    const std::string mode = Lower(*texts.interaction);
    if (mode == "exact" || mode == "exata" || mode == "exato") {
      in.interaction = nbr::Interaction::Exact;
    } else if (mode == "aprox" || mode == "aproximada" || mode == "approx") {
      in.interaction = nbr::Interaction::Approximate;
    } else {
      refuse("interação = “" + *texts.interaction + "”: use exact ou aprox");
    }
  }
  read("bar-cost", texts.barCost, column.barCost);
  double gammaF = 1;
  read("gamma-f", texts.gammaF, gammaF);
  // γf defaults to 1. The negated comparison also refuses a NaN.
  if (!problem && !(gammaF >= 1)) refuse("γf deve ser ao menos 1");
  // Moments in kN·m are converted once, here.
  double momentScale = 1;
  if (!problem && texts.momentUnit) {
    const std::string unit = Lower(*texts.momentUnit);
    if (unit == "knm" || unit == "kn·m" || unit == "kn.m") {
      // A kN·m moment times 100 gives kN·cm, so 12.5 kNm becomes 1250. kNcm, or no unit at all,
      // keeps the scale at 1.
      momentScale = 100;
    } else if (!(unit == "kncm" || unit == "kn·cm" || unit == "kn.cm")) {
      refuse("unidade de momento “" + *texts.momentUnit + "”: use kNm ou kNcm");
    }
  }
  if (member) {
    nbr::MemberColumnInput m;
    // Reads one direction's buckling length, end and mid moments and support into d, with the same
    // first-problem rule as above.
    const auto direction = [&](const char* axis, const std::optional<std::string>& le,
                               const std::optional<std::string>& top,
                               const std::optional<std::string>& base,
                               const std::optional<std::string>& mid,
                               const std::optional<std::string>& support, nbr::DirectionInput& d) {
      const std::string a(axis);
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
      // End moments take both factors: a top of 10 kNm with γf 1.4 becomes 10 × 1.4 × 100 = 1400
      // kN·cm.
      d.top *= gammaF * momentScale;
      d.base *= gammaF * momentScale;
      if (d.mid) *d.mid *= gammaF * momentScale;
    };
    direction("x", texts.lex, texts.mxTop, texts.mxBase, texts.mxMid, texts.supportX, m.x);
    direction("y", texts.ley, texts.myTop, texts.myBase, texts.myMid, texts.supportY, m.y);
    if (!problem && texts.secondOrder) {
      const std::string method = Lower(*texts.secondOrder);
      if (method == "curvatura") {
        m.method = nbr::SecondOrderMethod::Curvature;
      } else if (method == "rigidez") {
        m.method = nbr::SecondOrderMethod::Stiffness;
      } else {
        refuse("2ª ordem = “" + *texts.secondOrder + "”: use curvatura ou rigidez");
      }
    }
    column.member = m;
  }
  // Nd is scaled by γf only. Mx and My are scaled by γf and by the moment unit.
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
  // Reading stops at the first problem, before the defaults for the materials are filled in.
  if (problem) return *problem;
  // An absent steel or diagram is passed on as an empty name.
  m.steel = texts.steel.value_or("");
  m.diagram = texts.diagram.value_or("");
  m = nbr::WithDefaultMaterials(m);
  // The member gets the finished section input, materials included, so this copy must come after
  // the defaults.
  if (column.member) column.member->column = in;
  return column;
}

}  // namespace cli
