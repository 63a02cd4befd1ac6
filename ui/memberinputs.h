#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "calc/numberformat.h"
#include "calc/parsesingle.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/detailing.h"
#include "nbr/input/columnfields.h"
#include "nbr/member/member.h"
#include "nbr/member/membercolumn.h"
#include "report/columnfile.h"
#include "ui/designinputs.h"
#include "ui/schemafield.h"

namespace ui {

// The column dialog's number fields are fields of the column's schema
// (nbr/input/columnfields.h), whose symbols, units, ranges, defaults and keys they take; in
// tab order: row by row, x before y.
using MemberField = nbr::FieldId;

inline constexpr MemberField kMemberFields[] = {
    MemberField::Hx,    MemberField::Hy,    MemberField::Dl,     MemberField::Cover,
    MemberField::Lex,   MemberField::Ley,   MemberField::Nd,     MemberField::GammaF,
    MemberField::MxTop, MemberField::MyTop, MemberField::MxBase, MemberField::MyBase,
    MemberField::MxMid, MemberField::MyMid};

// The field's place in kMemberFields (the dialog's fields only).
std::size_t MemberIndex(MemberField field);

// What the dialog holds: the name, the texts as typed and the choices.
struct MemberTexts {
  std::string name;
  std::vector<std::string> fields = std::vector<std::string>(std::size(kMemberFields));
  Placement placement = Placement::Dl;
  int environmentalClass = 2;
  nbr::Support supportX = nbr::Support::Pinned;
  nbr::Support supportY = nbr::Support::Pinned;
  nbr::SecondOrderMethod method = nbr::SecondOrderMethod::Curvature;
  MomentUnit momentUnit = MomentUnit::kNcm;
  int fckMPa = 25;
  std::string steel{nbr::FieldOf(nbr::FieldId::Steel).byDefault};
  std::string diagram{nbr::FieldOf(nbr::FieldId::Diagram).byDefault};
  BarsChoice bars;
  // Kept from an opened file, which may set what the dialog has no field for.
  double stirrupMm = nbr::kDefaultStirrup;
  double aggregateMm = nbr::kDefaultAggregate;
  nbr::Interaction interaction = nbr::Interaction::Exact;
  std::optional<double> barCost;
  std::string comment;

  std::string& of(MemberField field);
  const std::string& of(MemberField field) const;
};

// A field whose text is not a number.
struct MemberProblem {
  MemberField field = MemberField::Hx;
  std::string text;
  modRun::ParseError error = modRun::ParseError::Empty;
  std::string why;  // a number out of its range: why, instead of the error
};

std::string ProblemText(const MemberProblem& problem);

// Whether the dialog reads the field with these choices: d' or c by the placement, a
// direction's mid-height moment only for a cantilever or transverse loads.
bool IsRead(MemberField field, const MemberTexts& texts);

// The column and, when given, its bars (a check; else a design). Its forces are design
// values in kN and kN·cm: the typed ones times γf, the moments converted.
struct MemberRequest {
  nbr::MemberColumnInput input;
  std::optional<nbr::BarSize> bars;
  double barCost = nbr::kDefaultBarCost;
  double gammaF = 1;
  MomentUnit momentUnit = MomentUnit::kNcm;
};

// The design forces in one line, when they differ from those typed (a γf or kN·m); else
// empty.
std::string DesignLoadsLine(const MemberRequest& request, const modRun::NumberFormat& format);

// The request the texts describe, or every field read that is not a number. Empty end
// moments read as 0; an empty mid-height moment is left out (a cantilever then takes the
// straight line between its ends).
std::variant<MemberRequest, std::vector<MemberProblem>> ReadMember(
    const MemberTexts& texts, const modRun::NumberFormat& format);

// The column file of a request, and the texts of a file in the user's notation.
modPrint::ColumnFileData FileDataOf(const MemberRequest& request, const MemberTexts& texts);
MemberTexts TextsOf(const modPrint::ColumnFileData& data, const modRun::NumberFormat& format);

// Why the dialog cannot show the file's column as it is (a layout beyond its spin boxes, a
// diameter, steel or diagram it does not list, a class that is no whole number of MPa, a
// name longer than its field); none when it can. A column shown otherwise would be saved
// otherwise, so the dialog refuses it instead.
std::optional<std::string> UnshowableIn(const modPrint::ColumnFileData& data,
                                        const modRun::NumberFormat& format);

// The dialog's first texts from the main window's fields: hy = b, hx = d + d', d' and Nd
// where they are numbers; the lengths and moments empty.
MemberTexts PrefillMemberTexts(const modRun::InputTexts& window,
                               const modRun::NumberFormat& format);

// What of a file the dialog keeps without a field of its own, in a line for the user
// ("estribo 6,3 mm; agregado 25 mm"); empty when all is as the dialog's defaults.
std::string KeptFromFile(const MemberTexts& texts, const modRun::NumberFormat& format);

}  // namespace ui
