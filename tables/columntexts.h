#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/code/check.h"
#include "nbr/code/column.h"
#include "nbr/input/columnfields.h"
#include "nbr/member/membercolumn.h"

namespace tables {

// One column for check and design as the user typed it, on the command line or in a
// table row: every entry may be left out.
struct ColumnTexts {
  std::optional<std::string> hx, hy, d, dl, cover, caa, As1, phi, bars, stirrup, agg;
  std::optional<std::string> phiMin, phiMax;  // the diameters a design searches
  std::optional<std::string> Nd, Mx, My, interaction, barCost;
  std::optional<std::string> fck, fcd, gammaC;
  std::optional<std::string> steel, fyk, fyd, gammaS;
  std::optional<std::string> diagram;
  // The column as a member, and loads as they arrive.
  std::optional<std::string> lex, ley, mxTop, mxBase, myTop, myBase, mxMid, myMid;
  std::optional<std::string> supportX, supportY, secondOrder, gammaF, momentUnit;
  // How the user spelled the section's sides, moment and normal force, for the messages.
  std::string hxName = "hx", hyName = "hy", mxName = "Mx", ndName = "Nd";
  // Nd is given as the characteristic force (a table's Nk): γf must be given to multiply it.
  bool ndCharacteristic = false;
};

// Where a field's text goes in ColumnTexts; nullptr for none.
std::optional<std::string> ColumnTexts::*TextOf(nbr::FieldId field);

// A table row's texts over the command line's: the row's concrete (fck, fcd) or steel
// (steel, fyk, fyd) replaces the command line's as a whole when the row gives any of it;
// so does its section depth (hx or d) and its cover (d', c or CAA).
ColumnTexts Over(const ColumnTexts& row, const ColumnTexts& commandLine);

// Why a member's entry (an end or mid-height moment, a support, the second-order method)
// cannot be used: it was given without an effective length. nullopt when nothing is amiss.
std::optional<std::string> MemberEntryWithoutLength(const ColumnTexts& texts);

// The column read in the user's notation. hx is h, or d + d'. Left out: d' takes the
// window's 5 cm unless a cover or an environmental class gives it, the materials C25 and
// CA-50, the diagram the rectangular block, the layout 2x2. The bars (As1 or φ) are read
// when asked for (a check); otherwise the layout, φ and its range bound the design. A text that is
// no number gives the problem in Portuguese, naming the field.
struct ParsedColumn {
  nbr::ColumnInput input;
  nbr::BarSize bars;
  double barCost = 0.5;
  // As soon as an effective length is given: the column as a member (input.Mx and My then
  // unused).
  std::optional<nbr::MemberColumnInput> member;
  // γf as given: Nd and the moments above are already multiplied by it.
  std::optional<double> gammaF;
};

// With γf given, the design loads the column was computed with, beside the characteristic
// ones the user typed: gamma_f, Nd_d and the moments (Mx_d, My_d; a member's ends,
// Mx_topo_d…), in kN and kN·cm; empty without γf.
std::vector<std::string> DesignLoadNames(bool member);
std::vector<std::pair<std::string, double>> DesignLoads(const ParsedColumn& column);

// A column's bars as its entries give them, whatever the route (options, a table's row,
// a column file): the arrangement, the diameter and the area of one bar.
struct BarEntries {
  std::optional<nbr::Layout> layout;
  std::optional<double> diameterMm;
  std::optional<double> area;
};

// How a route writes the bars' entries, for the messages; and the command that does what
// this one refuses ("design --column"), empty for no such hint.
struct BarEntryNames {
  std::string diameter = "φ (phi)";
  std::string area = "As1";
  std::string otherCommand;
};

// One rule for the bars, whichever route gives them. A check is given its bars: the
// arrangement (the schema's default unless given) and one bar, by its diameter or by its
// area, never both. A design keeps the arrangement and the diameter it is given and
// chooses the rest; the area of one bar it cannot keep. Sets `in` and `bars`, or gives the
// problem in Portuguese, naming the entries as `names` writes them.
std::optional<std::string> PlaceBars(const BarEntries& given, bool check,
                                     const BarEntryNames& names, nbr::ColumnInput& in,
                                     nbr::BarSize& bars);

std::variant<ParsedColumn, std::string> ParseColumn(const ColumnTexts& texts,
                                                    const modRun::NumberFormat& format,
                                                    bool withBars);

// "3x2" (or "3×2"): nx bars on each face of length hx, ny on each of length hy.
std::optional<nbr::Layout> ReadLayout(const std::string& text);
// "biapoiado", "balanco" (balanço) or "transversal".
std::optional<nbr::Support> ReadSupport(const std::string& text);
// "I" to "IV" (or 1 to 4).
std::optional<int> ReadEnvironmentalClass(const std::string& text);

}  // namespace tables
