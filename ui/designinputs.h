#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "calc/numberformat.h"
#include "calc/parsesingle.h"
#include "nbr/code/check.h"
#include "nbr/code/column.h"
#include "nbr/input/columnfields.h"
#include "ui/schemafield.h"

namespace ui {

// The design dialog's number fields are fields of the column's schema
// (nbr/input/columnfields.h), whose symbols, units, ranges and keys they take; in tab order.
using DesignField = nbr::FieldId;

inline constexpr DesignField kDesignFields[] = {
    DesignField::Hx, DesignField::Hy, DesignField::Dl, DesignField::Cover,
    DesignField::Nd, DesignField::Mx, DesignField::My, DesignField::GammaF};

// The unit the moments are typed in; the answers are always in kN·cm.
enum class MomentUnit { kNcm, kNm };

// What a typed moment is multiplied by to be in kN·cm.
double MomentScale(MomentUnit unit);

// Where the bars' axes lie: at the d' typed, from the cover c typed (d' = c + φt + φ/2),
// or from the cover of an environmental class.
enum class Placement { Dl, Cover, Caa };

// The bars per face the dialogs' spin boxes offer.
inline constexpr int kFewestBarsPerFace = 2;
inline constexpr int kMostBarsPerFace = 40;
// The longest column name the dialogs' field holds (QLineEdit's own limit).
inline constexpr std::size_t kLongestName = 32767;

// The bars: searched by the design, or given (a layout and a diameter) and checked.
struct BarsChoice {
  bool given = false;
  nbr::Layout layout;
  double diameterMm = 16;
};

// What the dialog holds: the texts as typed and the choices.
struct DesignTexts {
  std::string hx;
  std::string hy;
  std::string dl;
  std::string cover;
  std::string Nd;
  std::string Mx;
  std::string My;
  std::string gammaF;  // the loads typed are characteristic when given: times γf
  MomentUnit momentUnit = MomentUnit::kNcm;
  Placement placement = Placement::Dl;
  int environmentalClass = 2;  // I to IV, with Placement::Caa
  int fckMPa = 25;
  std::string steel{nbr::FieldOf(nbr::FieldId::Steel).byDefault};
  std::string diagram{nbr::FieldOf(nbr::FieldId::Diagram).byDefault};  // or "parábola-retângulo"
  BarsChoice bars;

  std::string& of(DesignField field);
  const std::string& of(DesignField field) const;
};

// A field whose text is not a number.
struct FieldProblem {
  DesignField field = DesignField::Hx;
  std::string text;
  modRun::ParseError error = modRun::ParseError::Empty;
  std::string why;  // a number out of its range: why, instead of the error
};

// One line for the user, e.g. hy: “0.8” tem um separador de milhar fora do lugar.
std::string ProblemText(const FieldProblem& problem);
// The same for any field by its symbol.
std::string ProblemLine(std::string_view symbol, const std::string& text, modRun::ParseError error,
                        const std::string& why = {});

// The column the texts describe, and the bars when they are given (a check). Its forces
// are design values in kN and kN·cm: the typed ones times γf, the moments converted.
struct DesignRequest {
  nbr::ColumnInput input;
  std::optional<nbr::BarSize> bars;
  double gammaF = 1;
  MomentUnit momentUnit = MomentUnit::kNcm;
};

// The design forces of a request in one line, when they differ from those typed (a γf or
// kN·m): "De cálculo, γf = 1,4: Nd = 1400 kN; Mx = 2800 kN·cm"; else empty.
std::string DesignLoadsLine(const DesignRequest& request, const modRun::NumberFormat& format);

// Fills where the bars lie and which bars, from the choices (d' or c already read).
void ApplyChoices(nbr::ColumnInput& input, Placement placement, int environmentalClass,
                  const BarsChoice& bars);

// The request the texts describe, or every field that is not a number. Only the field the
// placement uses among d' and c is read. An empty Mx reads as 0, so the minimum moment
// governs; an empty My leaves direction y unchecked, as the tool does without --my.
std::variant<DesignRequest, std::vector<FieldProblem>> ReadColumn(
    const DesignTexts& texts, const modRun::NumberFormat& format);

// The dialog's first texts from the main window's fields: hy = b, hx = d + d', d' and Nd
// where they are numbers, empty where they are not; no moment.
DesignTexts PrefillTexts(const modRun::InputTexts& window, const modRun::NumberFormat& format);

}  // namespace ui
