#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nbr {

// Every entry of a column a user can give, in one list: the command line's options, the
// table's headers and the column file's keys are all read from kColumnFields. The table
// reads the fields from Hx to GammaF in this order, then As1 (check only).
enum class FieldId {
  Hx,
  Hy,
  D,
  Dl,
  Cover,
  Caa,
  Bars,
  Phi,
  Stirrup,
  Aggregate,
  Nd,
  Mx,
  My,
  Interaction,
  BarCost,
  Fck,
  Fcd,
  Steel,
  Fyk,
  Fyd,
  Diagram,
  Lex,
  Ley,
  MxTop,
  MxBase,
  MyTop,
  MyBase,
  MxMid,
  MyMid,
  SupportX,
  SupportY,
  SecondOrder,
  GammaF,
  As1,
  PhiMin,
  PhiMax,
  GammaC,
  GammaS,
  MomentUnit,
};

// What a field's text holds.
enum class FieldKind {
  Number,  // in the field's unit, or one of its other units
  Layout,  // "3x2": nx bars on each face of length hx, ny on each of length hy
  Choice,  // one of the field's spellings
  Name,    // a material's name, read by the materials
};

// A unit a header may carry besides the field's own: a value in it times 10^powerOfTen is
// in the field's unit.
struct OtherUnit {
  std::string_view unit;
  int powerOfTen = 0;
};

// How a header's cells are written, when not as the field's value.
enum class CellForm {
  Plain,
  ConcreteClass,  // "C25": the class, whose number is fck in MPa
  // The characteristic value ("Nk"): the row's loads are multiplied by γf, which the table
  // or the command line must then give.
  Characteristic,
};

// Another name people write as a header for the field.
struct Alias {
  std::string_view written;
  CellForm form = CellForm::Plain;
};

// One way of writing one of a choice's values, and the value it means (the first spelling
// of each value is the one the tool writes).
struct Spelling {
  std::string_view written;
  std::string_view value;
};

struct ColumnField {
  FieldId id;
  std::string_view key;     // the table's header and the name messages use: "Mx_topo"
  std::string_view option;  // the command line's --option, empty for none: "mx-top"
  bool inFile = false;      // the column file has it, under the option's name
  std::string_view symbol;  // as the pages and forms write it: "Mx,topo"
  std::string_view unit;    // empty for none
  FieldKind kind = FieldKind::Number;
  std::span<const OtherUnit> otherUnits;
  std::span<const Alias> aliases;
  // A choice's values; a layout's separators; the values the forms offer for a number or a
  // name (the concrete classes, whose value is fck; the steels; the diagrams).
  std::span<const Spelling> spellings;
  std::string_view byDefault;  // what a field left out takes; empty: none or required
  double least = 0;            // the range a number may take, in the field's unit
  double most = 0;             // (least == most: no range of its own)
  bool leastIncluded = true;
};

// The fields, in FieldId order.
std::span<const ColumnField> ColumnFields();
const ColumnField& FieldOf(FieldId id);

// What the forms say of a field when the pointer rests on it, in Portuguese; empty for a
// field no form shows.
std::string_view FieldTip(FieldId field);

// How the forms show one of a field's values: "balanço" for "balanco", "curvatura
// aproximada" for "curvatura", "Retangular" for "retangular"; the value's first spelling
// where the schema gives no label of its own ("C25" for 25, "CA-50", "biapoiado").
std::string_view ValueLabel(FieldId field, std::string_view value);

// What the forms say of a layout's count of bars on each face of length `side` (Hx: nx,
// Hy: ny) when the pointer rests on it.
std::string BarCountTip(FieldId side);

// What a field left out takes, as a number: 5 for d', 1 for γf; nullopt for a field
// without a default or whose default is no number (a choice, a name, a layout).
std::optional<double> DefaultValue(FieldId field);

// Whether a number is below the field's own least value (or at it, where the least is
// excluded); false for a field without a range of its own. Whether a value fits a real
// column is the core's to judge, with its reason.
bool BelowLeast(FieldId field, double value);

// The field whose --option is `option`, or nullopt.
std::optional<FieldId> FieldOfOption(std::string_view option);

// The value a choice's text means, its first spelling: "exata" gives "exact", "balanço"
// "balanco"; nullopt for a text that is none of the field's spellings. Case and accents do
// not matter.
std::optional<std::string_view> ChoiceValue(FieldId field, std::string_view text);

// "I, II, III ou IV": the values a choice takes, for messages.
std::string ChoiceList(FieldId field);

// A layout "nx x ny", written with x, X, × or *, each at least 2; nullopt otherwise.
struct LayoutCounts {
  int nx = 0;
  int ny = 0;
};
std::optional<LayoutCounts> ReadLayoutText(std::string_view text);

// A name folded for comparing: lower case, accents off, and no blanks, "_", "-", "," or
// ".", so "Mx topo", "mx-top" and "Mx,topo" compare as "mxtopo" and "mxtop".
std::string NameKey(std::string_view name);

// A unit as people type it: no case, no blanks, "²" as 2 and no product sign, so "kN·cm",
// "kN.cm" and "kNcm" are one unit.
std::string UnitKey(std::string_view unit);

// The power of ten that takes a value in the `typed` unit to the field's unit: 0 for its
// own, however typed; nullopt for a unit the field does not take.
std::optional<int> PowerOfTenFor(FieldId field, std::string_view typed);

}  // namespace nbr
