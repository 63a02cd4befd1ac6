/*
 * Describes every input field of a column, one ColumnField per FieldId, with its names, unit,
 * alternative units, aliases, accepted spellings, default text and lower bound, plus the tip and
 * label texts the forms show. FieldOf indexes kFields by id, so the static_assert keeps the table
 * in FieldId order. Typed text is matched through normalised keys: NameKey folds accents,
 * separators and case for names and choices, and UnitKey folds unit spellings. The remaining
 * functions look up defaults, bounds, tips, labels, options and units, and ReadLayoutText reads an
 * "nx × ny" bar layout.
 */
#include "nbr/input/columnfields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <vector>

#include "nbr/material/steel.h"

namespace nbr {
namespace {

// The power of ten turns the typed number into the field's own unit: 1 kN·m is 100 kN·cm, 10 to
// the 2.
constexpr OtherUnit kMomentUnits[] = {{"kN·m", 2}};
// Effective lengths come in metres from a building's storey heights.
constexpr OtherUnit kLengthUnits[] = {{"m", 2}};

// Each table lists the extra names that identify one field. An entry may also carry a CellForm
// that tells how its cell is read.
constexpr Alias kHx[] = {{"h"}, {"h_x"}};
constexpr Alias kHy[] = {{"b"}, {"bw"}, {"h_y"}};
constexpr Alias kDl[] = {{"d'"}, {"d’"}, {"d_linha"}};
constexpr Alias kCover[] = {{"c"}, {"cobrimento"}};
constexpr Alias kCaa[] = {{"classe_agressividade"}, {"classe ambiental"}, {"agressividade"}};
constexpr Alias kBars[] = {{"barras"}, {"layout"}, {"arranjo"}};
constexpr Alias kPhi[] = {{"φ"}, {"bitola"}};
constexpr Alias kStirrup[] = {{"estribo"}, {"φt"}, {"phi_t"}};
constexpr Alias kAggregate[] = {{"dmax"}, {"brita"}};
// Nk, and NSk of the older notation, give the characteristic force.
constexpr Alias kNd[] = {
    {"N_d"}, {"Nk", CellForm::Characteristic}, {"NSk", CellForm::Characteristic}};
constexpr Alias kMx[] = {{"Md"}, {"M_x"}, {"Mdx"}, {"Md_x"}};
constexpr Alias kMy[] = {{"M_y"}, {"Mdy"}, {"Md_y"}};
constexpr Alias kInteraction[] = {{"interação"}};
constexpr Alias kBarCost[] = {{"custo_barra"}};
// Either name reads its cell as a concrete class rather than a plain number.
constexpr Alias kFck[] = {{"classe", CellForm::ConcreteClass},
                          {"concreto", CellForm::ConcreteClass}};
constexpr Alias kSteel[] = {{"aço"}};
constexpr Alias kDiagram[] = {{"diagrama"}};
constexpr Alias kLex[] = {{"le_x"}, {"lx"}};
constexpr Alias kLey[] = {{"le_y"}, {"ly"}};
constexpr Alias kMxTop[] = {{"Mx_top"}, {"Mx_sup"}, {"Mx_superior"}};
constexpr Alias kMxBase[] = {{"Mx_bottom"}, {"Mx_bot"}, {"Mx_inf"}, {"Mx_inferior"}};
constexpr Alias kMyTop[] = {{"My_top"}, {"My_sup"}, {"My_superior"}};
constexpr Alias kMyBase[] = {{"My_bottom"}, {"My_bot"}, {"My_inf"}, {"My_inferior"}};
constexpr Alias kMxMid[] = {{"Mx_mid"}, {"Mx_centro"}};
constexpr Alias kMyMid[] = {{"My_mid"}, {"My_centro"}};
constexpr Alias kSupportX[] = {{"apoio_x"}, {"vinculo_x"}};
constexpr Alias kSupportY[] = {{"apoio_y"}, {"vinculo_y"}};
constexpr Alias kSecondOrder[] = {{"segunda_ordem"}, {"2a_ordem"}};
constexpr Alias kGammaF[] = {{"γf"}, {"gama_f"}};
constexpr Alias kGammaC[] = {{"γc"}, {"gama_c"}};
constexpr Alias kGammaS[] = {{"γs"}, {"gama_s"}};

// Each pair holds a written form and the value it stands for, so several writings share one value:
// "2" and "II" both give "II". ChoiceValue matches the written side, and ChoiceList shows the
// values.
constexpr Spelling kEnvironmentalClasses[] = {{"I", "I"},   {"1", "I"},     {"II", "II"},
                                              {"2", "II"},  {"III", "III"}, {"3", "III"},
                                              {"IV", "IV"}, {"4", "IV"}};
constexpr Spelling kLayoutMarks[] = {{"x", "x"}, {"×", "x"}, {"*", "x"}};
constexpr Spelling kInteractions[] = {{"exact", "exact"},      {"exata", "exact"},
                                      {"exato", "exact"},      {"aprox", "aprox"},
                                      {"aproximada", "aprox"}, {"approx", "aprox"}};
constexpr Spelling kSupports[] = {{"biapoiado", "biapoiado"},     {"biapoiada", "biapoiado"},
                                  {"balanco", "balanco"},         {"balanço", "balanco"},
                                  {"transversal", "transversal"}, {"transversais", "transversal"}};
constexpr Spelling kMethods[] = {{"curvatura", "curvatura"}, {"rigidez", "rigidez"}};
// The values the forms offer: the concrete classes of NBR 8953 up to C90, the steels of
// NBR 7480, the concrete's stress-strain diagrams.
constexpr Spelling kConcreteClasses[] = {
    {"C20", "20"}, {"C25", "25"}, {"C30", "30"}, {"C35", "35"}, {"C40", "40"}, {"C45", "45"},
    {"C50", "50"}, {"C55", "55"}, {"C60", "60"}, {"C70", "70"}, {"C80", "80"}, {"C90", "90"}};
// A steel is offered and written by its grade's name.
constexpr auto kSteels = [] {
  // The array is built at compile time from kSteelGrades, one entry per grade, and its size
  // follows that table. The grade's name is both the written form and the value.
  std::array<Spelling, std::size(kSteelGrades)> steels{};
  for (std::size_t i = 0; i < steels.size(); ++i) {
    steels[i] = {kSteelGrades[i].name, kSteelGrades[i].name};
  }
  return steels;
}();
constexpr Spelling kDiagrams[] = {{"retangular", "retangular"},
                                  {"parábola-retângulo", "parábola-retângulo"}};
// Six writings reduce to two values.
constexpr Spelling kMomentUnitNames[] = {{"kNcm", "kNcm"}, {"kN·cm", "kNcm"}, {"kN.cm", "kNcm"},
                                         {"kNm", "kNm"},   {"kN·m", "kNm"},   {"kN.m", "kNm"}};

// The largest size any entry takes (cm, kN, kN·cm, MPa): beyond any real column.
constexpr double kAny = 1e12;

// clang-format off
constexpr std::array kFields = {
  ColumnField{FieldId::Hx, "hx", "hx", true, "hx", "cm", FieldKind::Number, {}, kHx, {}, "", 0, kAny, false},
  ColumnField{FieldId::Hy, "hy", "hy", true, "hy", "cm", FieldKind::Number, {}, kHy, {}, "", 0, kAny, false},
  ColumnField{FieldId::D, "d", "d", false, "d", "cm", FieldKind::Number, {}, {}, {}, "", 0, kAny, false},
  ColumnField{FieldId::Dl, "dl", "dl", true, "d'", "cm", FieldKind::Number, {}, kDl, {}, "5", 0, kAny, false},
  ColumnField{FieldId::Cover, "cover", "cover", true, "c", "cm", FieldKind::Number, {}, kCover, {}, "", 0, kAny, false},
  ColumnField{FieldId::Caa, "caa", "caa", true, "CAA", "", FieldKind::Choice, {}, kCaa, kEnvironmentalClasses, "", 0, 0, true},
  ColumnField{FieldId::Bars, "bars", "bars", true, "nx × ny", "", FieldKind::Layout, {}, kBars, kLayoutMarks, "2x2", 0, 0, true},
  ColumnField{FieldId::Phi, "phi", "phi", true, "φ", "mm", FieldKind::Number, {}, kPhi, {}, "", 0, kAny, false},
  ColumnField{FieldId::Stirrup, "stirrup", "stirrup", true, "φt", "mm", FieldKind::Number, {}, kStirrup, {}, "5", 0, kAny, false},
  ColumnField{FieldId::Aggregate, "agg", "agg", true, "dmáx", "mm", FieldKind::Number, {}, kAggregate, {}, "19", 0, kAny, false},
  ColumnField{FieldId::Nd, "Nd", "nd", true, "Nd", "kN", FieldKind::Number, {}, kNd, {}, "", 0, kAny, false},
  ColumnField{FieldId::Mx, "Mx", "mx", true, "Mx", "kN·cm", FieldKind::Number, kMomentUnits, kMx, {}, "", -kAny, kAny, true},
  ColumnField{FieldId::My, "My", "my", true, "My", "kN·cm", FieldKind::Number, kMomentUnits, kMy, {}, "", -kAny, kAny, true},
  ColumnField{FieldId::Interaction, "interaction", "interaction", true, "interação", "", FieldKind::Choice, {}, kInteraction, kInteractions, "exact", 0, 0, true},
  ColumnField{FieldId::BarCost, "bar_cost", "bar-cost", true, "custo da barra", "cm²", FieldKind::Number, {}, kBarCost, {}, "0.5", 0, kAny, true},
  ColumnField{FieldId::Fck, "fck", "fck", true, "fck", "MPa", FieldKind::Number, {}, kFck, kConcreteClasses, "25", 0, 90, false},
  ColumnField{FieldId::Fcd, "fcd", "fcd", false, "fcd", "MPa", FieldKind::Number, {}, {}, {}, "", 0, kAny, false},
  ColumnField{FieldId::Steel, "steel", "steel", true, "aço", "", FieldKind::Name, {}, kSteel, kSteels, "CA-50", 0, 0, true},
  ColumnField{FieldId::Fyk, "fyk", "fyk", false, "fyk", "MPa", FieldKind::Number, {}, {}, {}, "", 0, kAny, false},
  ColumnField{FieldId::Fyd, "fyd", "fyd", false, "fyd", "MPa", FieldKind::Number, {}, {}, {}, "", 0, kAny, false},
  ColumnField{FieldId::Diagram, "diagram", "diagram", true, "diagrama", "", FieldKind::Name, {}, kDiagram, kDiagrams, "retangular", 0, 0, true},
  ColumnField{FieldId::Lex, "lex", "lex", true, "le,x", "cm", FieldKind::Number, kLengthUnits, kLex, {}, "", 0, kAny, false},
  ColumnField{FieldId::Ley, "ley", "ley", true, "le,y", "cm", FieldKind::Number, kLengthUnits, kLey, {}, "", 0, kAny, false},
  ColumnField{FieldId::MxTop, "Mx_topo", "mx-top", true, "Mx,topo", "kN·cm", FieldKind::Number, kMomentUnits, kMxTop, {}, "0", -kAny, kAny, true},
  ColumnField{FieldId::MxBase, "Mx_base", "mx-base", true, "Mx,base", "kN·cm", FieldKind::Number, kMomentUnits, kMxBase, {}, "0", -kAny, kAny, true},
  ColumnField{FieldId::MyTop, "My_topo", "my-top", true, "My,topo", "kN·cm", FieldKind::Number, kMomentUnits, kMyTop, {}, "0", -kAny, kAny, true},
  ColumnField{FieldId::MyBase, "My_base", "my-base", true, "My,base", "kN·cm", FieldKind::Number, kMomentUnits, kMyBase, {}, "0", -kAny, kAny, true},
  ColumnField{FieldId::MxMid, "Mx_meio", "mx-mid", true, "Mx,meio", "kN·cm", FieldKind::Number, kMomentUnits, kMxMid, {}, "", -kAny, kAny, true},
  ColumnField{FieldId::MyMid, "My_meio", "my-mid", true, "My,meio", "kN·cm", FieldKind::Number, kMomentUnits, kMyMid, {}, "", -kAny, kAny, true},
  ColumnField{FieldId::SupportX, "support_x", "support-x", true, "apoio x", "", FieldKind::Choice, {}, kSupportX, kSupports, "biapoiado", 0, 0, true},
  ColumnField{FieldId::SupportY, "support_y", "support-y", true, "apoio y", "", FieldKind::Choice, {}, kSupportY, kSupports, "biapoiado", 0, 0, true},
  ColumnField{FieldId::SecondOrder, "second_order", "second-order", true, "2ª ordem", "", FieldKind::Choice, {}, kSecondOrder, kMethods, "curvatura", 0, 0, true},
  ColumnField{FieldId::GammaF, "gamma_f", "gamma-f", false, "γf", "", FieldKind::Number, {}, kGammaF, {}, "1", 1, kAny, true},
  ColumnField{FieldId::As1, "As1", "as1", true, "As1", "cm²", FieldKind::Number, {}, {}, {}, "", 0, kAny, true},
  ColumnField{FieldId::PhiMin, "phi_min", "phi-min", false, "φ,mín", "mm", FieldKind::Number, {}, {}, {}, "", 0, kAny, false},
  ColumnField{FieldId::PhiMax, "phi_max", "phi-max", false, "φ,máx", "mm", FieldKind::Number, {}, {}, {}, "", 0, kAny, false},
  ColumnField{FieldId::GammaC, "gamma_c", "gamma-c", false, "γc", "", FieldKind::Number, {}, kGammaC, {}, "1.4", 1, kAny, true},
  ColumnField{FieldId::GammaS, "gamma_s", "gamma-s", false, "γs", "", FieldKind::Number, {}, kGammaS, {}, "1.15", 1, kAny, true},
  ColumnField{FieldId::MomentUnit, "moment_unit", "moment-unit", false, "unidade dos momentos", "", FieldKind::Choice, {}, {}, kMomentUnitNames, "kNcm", 0, 0, true},
};
// clang-format on

// What the forms say of a field when the pointer rests on it.
struct FieldTipText {
  // Several entries may share a field only if the first match is wanted, because FieldTip stops
  // there.
  FieldId field;
  std::string_view tip;
};
// Both directions take the same supports.
constexpr std::string_view kSupportTip =
    "Biapoiado; balanço (engastado na base, livre no topo); ou biapoiado com cargas "
    "transversais significativas (NBR 6118:2014, 15.8.2)";
// Fields that are absent here have no tip, and FieldTip gives an empty view for them.
constexpr FieldTipText kTips[] = {
    {FieldId::Hx, "Lado da seção na direção x, em cm: Mx comprime uma face de comprimento hy"},
    {FieldId::Hy, "Lado da seção na direção y, em cm: a largura b do pilar de uma só direção"},
    {FieldId::Dl, "Distância da face ao eixo das barras, em cm"},
    {FieldId::Cover, "Cobrimento nominal, em cm: d' = c + φt + φ/2 (NBR 6118:2014, 7.4.7)"},
    {FieldId::Bars,
     "Automáticas: o dimensionamento escolhe o arranjo e a bitola de menor custo; dadas: "
     "verifica o arranjo nx × ny e a bitola escolhidos"},
    {FieldId::Phi, "Bitola comercial das barras dadas (NBR 7480)"},
    {FieldId::Nd, "Força normal de cálculo de compressão, em kN"},
    {FieldId::Mx,
     "Momento de cálculo na direção x, em kN·cm; vazio vale 0 e então governa o momento "
     "mínimo"},
    {FieldId::My,
     "Momento de cálculo na direção y, em kN·cm; vazio: só a direção x é verificada; "
     "informado (mesmo 0): flexão oblíqua e a envoltória mínima"},
    {FieldId::Fck, "Classe do concreto: fck em MPa (NBR 6118:2014, 8.2.1)"},
    {FieldId::Steel, "Categoria do aço das barras (NBR 7480)"},
    {FieldId::Diagram,
     "Diagrama tensão-deformação do concreto (NBR 6118:2014, 17.2.2); o parábola-retângulo "
     "não perde 10 % nos planos inclinados"},
    {FieldId::Lex, "Comprimento de flambagem na direção x, em cm (NBR 6118:2014, 15.6)"},
    {FieldId::Ley, "Comprimento de flambagem na direção y, em cm"},
    {FieldId::MxTop,
     "Momento de 1ª ordem de cálculo no topo, direção x; o mesmo sinal na base quer dizer "
     "curvatura simples; vazio vale 0"},
    {FieldId::MxBase, "Momento de 1ª ordem de cálculo na base, direção x; vazio vale 0"},
    {FieldId::MyTop, "Momento de 1ª ordem de cálculo no topo, direção y; vazio vale 0"},
    {FieldId::MyBase, "Momento de 1ª ordem de cálculo na base, direção y; vazio vale 0"},
    {FieldId::MxMid,
     "Direção x em balanço: o momento de 1ª ordem a meia altura (vazio: a reta entre as "
     "pontas); com cargas transversais: o maior ao longo da altura"},
    {FieldId::MyMid,
     "Direção y em balanço: o momento de 1ª ordem a meia altura (vazio: a reta entre as "
     "pontas); com cargas transversais: o maior ao longo da altura"},
    {FieldId::SupportX, kSupportTip},
    {FieldId::SupportY, kSupportTip},
    {FieldId::SecondOrder,
     "Método aproximado dos efeitos locais de 2ª ordem (NBR 6118:2014, 15.8.3.3.2 e "
     "15.8.3.3.3)"},
    {FieldId::GammaF,
     "Coeficiente de ponderação das ações (NBR 6118:2014, 11.7): informado, Nd e os momentos "
     "digitados são característicos e o cálculo usa γf vezes eles; vazio, já são de cálculo"},
};

// How the forms show a value where its first spelling would not do; the supports of the
// y direction are those of x.
struct ValueLabelText {
  FieldId field;
  std::string_view value;
  std::string_view label;
};
// Only the x supports are listed, and ValueLabel redirects SupportY to them. Values not listed
// fall back to their spelling or to themselves.
constexpr ValueLabelText kLabels[] = {
    {FieldId::Diagram, "retangular", "Retangular"},
    {FieldId::Diagram, "parábola-retângulo", "Parábola-retângulo"},
    {FieldId::SupportX, "balanco", "balanço"},
    {FieldId::SupportX, "transversal", "cargas transversais"},
    {FieldId::SecondOrder, "curvatura", "curvatura aproximada"},
    {FieldId::SecondOrder, "rigidez", "rigidez κ aproximada"},
};

// Compares each entry's id with its position. Moving an entry breaks the build instead of making
// FieldOf return the wrong field.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (static_cast<std::size_t>(kFields[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "kFields lists the fields in FieldId order");

// The ASCII letter of a Latin-1 letter with an accent (UTF-8 C3 80 to C3 BF), or 0.
char PlainLetter(unsigned char second) {
  // Each entry's place in the table is the second byte minus 0x80.
  constexpr std::string_view kLetters =
      "aaaaaaaceeeeiiiidnooooo*ouuuuyts"   // C3 80 to C3 9F
      "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // C3 A0 to C3 BF
  // Only continuation bytes 0x80 to 0xBF can index the 64-entry table; any other byte gives 0.
  if (second < 0x80 || second > 0xBF) return 0;
  const char letter = kLetters[second - 0x80];
  // An entry marked '*' or '/' has no plain letter. Returning 0 makes NameKey keep both raw bytes.
  return letter == '*' || letter == '/' ? 0 : letter;
}

}  // namespace

std::span<const ColumnField> ColumnFields() { return kFields; }

// The id must be one of kFields' ids; the position is trusted because of the InIdOrder assertion.
const ColumnField& FieldOf(FieldId id) { return kFields[static_cast<std::size_t>(id)]; }

// Parses the default text with std::from_chars, which ignores the locale, so the text must be a
// number that fills the whole string. "1.4" gives 1.4. "2x2", "exact", "CA-50" and an empty
// default give nullopt, since parsing stops early or fails.
std::optional<double> DefaultValue(FieldId id) {
  // The schema writes its defaults with a point, whatever the user's notation.
  const std::string_view text = FieldOf(id).byDefault;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Choice and name fields have least equal to most (0 and 0), and moments have least −kAny, so
// neither is ever below. The tests are negated so that a NaN counts as below. For γf (least 1,
// included) 0.9 is below and 1 is not. For Nd (least 0, excluded) 0 is below.
bool BelowLeast(FieldId id, double value) {
  const ColumnField& field = FieldOf(id);
  // A least at the scale of any column (a moment of either sign) is no bound of its own.
  if (field.least == field.most || field.least <= -kAny) return false;
  return field.leastIncluded ? !(value >= field.least) : !(value > field.least);
}

// Linear search. The result is a view into static text, so it stays valid.
std::string_view FieldTip(FieldId id) {
  for (const FieldTipText& text : kTips) {
    if (text.field == id) return text.tip;
  }
  return {};
}

// The label table is tried first, then the written form of the first spelling with that value,
// then the value itself. SupportY with "balanco" gives "balanço", Fck with "25" gives "C25", and
// Hx with "7" gives "7".
std::string_view ValueLabel(FieldId id, std::string_view value) {
  const FieldId labelled = id == FieldId::SupportY ? FieldId::SupportX : id;
  for (const ValueLabelText& text : kLabels) {
    if (text.field == labelled && text.value == value) return text.label;
  }
  for (const Spelling& spelling : FieldOf(id).spellings) {
    if (spelling.value == value) return spelling.written;
  }
  return value;
}

// The face is named by the side field's symbol, so Hx gives a text ending in "hx, cantos
// incluídos".
std::string BarCountTip(FieldId side) {
  return "Barras em cada face de comprimento " + std::string(FieldOf(side).symbol) +
         ", cantos incluídos";
}

// Exact comparison with each field's option, with no folding of case or separators; the first
// match wins.
std::optional<FieldId> FieldOfOption(std::string_view option) {
  for (const ColumnField& field : kFields) {
    if (field.option == option) return field.id;
  }
  return std::nullopt;
}

// Builds a key that makes two names compare equal despite accents, case and separators: "Md_x"
// gives "mdx" and "Classe Ambiental" gives "classeambiental". Other bytes at or above 0x80, as in
// "φ", pass through unchanged, so such names still match only when written identically.
std::string NameKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // The bound check keeps a trailing lone 0xC3 from reading past the end. That byte is then
    // copied as it stands.
    if (byte == 0xC3 && i + 1 < name.size()) {
      if (const char letter = PlainLetter(static_cast<unsigned char>(name[i + 1]))) {
        key += letter;
        ++i;
        continue;
      }
    }
    if (byte == ' ' || byte == '_' || byte == '-' || byte == ',' || byte == '.' || byte == '\t') {
      continue;
    }
    // ASCII only: the C library's tolower would follow the process locale.
    key += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  return key;
}

// Folds unit writings into one key: "²" becomes '2', "·", '.', '*' and spaces are dropped, and
// ASCII is lowercased. So "kN·cm", "kN.cm" and "KN cm" all give "kncm", and "cm²" gives "cm2".
std::string UnitKey(std::string_view unit) {
  std::string key;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const auto c = static_cast<unsigned char>(unit[i]);
    if (unit.substr(i, 2) == "²") {
      key += '2';
      ++i;
    } else if (unit.substr(i, 2) == "·") {
      ++i;
    } else if (c == '.' || c == '*' || c == ' ') {
      continue;
    } else {
      key += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
  }
  return key;
}

// Returns 0 for the field's own unit and the listed power for an alternative unit. For Mx, "kN.m"
// gives the key "knm", the same as UnitKey("kN·m"), so the result is 2. A unit the field does not
// know gives nullopt.
std::optional<int> PowerOfTenFor(FieldId id, std::string_view typed) {
  const ColumnField& field = FieldOf(id);
  const std::string key = UnitKey(typed);
  if (key == UnitKey(field.unit)) return 0;
  for (const OtherUnit& other : field.otherUnits) {
    if (key == UnitKey(other.unit)) return other.powerOfTen;
  }
  return std::nullopt;
}

// Both sides go through NameKey, so for the supports "Biapoiada" gives "biapoiado", and for Fck
// "c30" gives "30". Each spelling's key is rebuilt on every call.
std::optional<std::string_view> ChoiceValue(FieldId id, std::string_view text) {
  const std::string key = NameKey(text);
  for (const Spelling& spelling : FieldOf(id).spellings) {
    if (NameKey(spelling.written) == key) return spelling.value;
  }
  return std::nullopt;
}

// Collects the distinct values in the order they are first seen. For Caa this gives "I, II, III ou
// IV"; for Interaction, "exact ou aprox". A single value stands alone, and a field without
// spellings gives an empty string.
std::string ChoiceList(FieldId id) {
  std::vector<std::string_view> values;
  for (const Spelling& spelling : FieldOf(id).spellings) {
    if (std::find(values.begin(), values.end(), spelling.value) == values.end()) {
      values.push_back(spelling.value);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The first value has no separator, the last gets " ou ", and the rest get ", ".
    list += (i == 0 ? "" : i + 1 == values.size() ? " ou " : ", ") + std::string(values[i]);
  }
  return list;
}

// Exactly one kind of mark may appear, and "×" is two bytes wide, hence the width. "3 x 4" gives
// {3, 4}. For "2x2x2" find stops at the first 'x', and the right part "2x2" then fails the digit
// test.
std::optional<LayoutCounts> ReadLayoutText(std::string_view text) {
  std::size_t at = std::string_view::npos;
  std::size_t width = 0;
  for (const char* mark : {"x", "X", "×", "*"}) {
    const std::size_t found = text.find(mark);
    if (found == std::string_view::npos) continue;
    // Two different marks, as in "2x3*4", leave the split ambiguous, so the text is refused.
    if (at != std::string_view::npos) return std::nullopt;
    at = found;
    width = std::string_view(mark).size();
  }
  if (at == std::string_view::npos) return std::nullopt;
  const auto count = [](std::string_view part) -> std::optional<int> {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // At most three digits, so a count never exceeds 999 and the sum cannot overflow.
    if (part.empty() || part.size() > 3) return std::nullopt;
    int n = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    return n;
  };
  const auto nx = count(text.substr(0, at));
  const auto ny = count(text.substr(at + width));
  // Each face needs at least its two corner bars, so "2x1" is refused.
  if (!nx || !ny || *nx < 2 || *ny < 2) return std::nullopt;
  return LayoutCounts{*nx, *ny};
}

}  // namespace nbr
