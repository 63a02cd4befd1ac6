#pragma once

// The NBR 6118:2014 ultimate-limit-state model of a rectangular column in double: the
// section with its nx×ny bars under compression and bending about both axes, and the
// column as a member with its slenderness and second order.
//
// Floors, each including only the ones above it:
//   input/     every entry a user gives, once (columnfields: key, option, symbol, unit, the
//              units it converts, aliases, spellings of its values, default, range), the
//              reading of a table's headers against it (headermeaning), refusals and the
//              number guard
//   section/   the rectangle, its bars and their depths
//   material/  concrete classes C20–C90 (Concrete), steels (Steel), the stress blocks
//   analysis/  strain planes in any direction (pivotpath), the concrete block and the
//              parabola-rectangle over an inclined plane, NRd and MRd of a plane,
//              capacity, oblique bending, the interaction contour and the minimum envelope
//   code/      the standard's coefficients and rules (rules: γn, M1d,min, As,min, As,max,
//              bars), inputs accepted or refused (column), detailing, one list of outcomes
//              (findings), Check, Design with its bounds and As,calc (calculatedarea), and
//              the Portuguese texts
//   member/    slenderness, αb and λ1, the approximate second order, the four situations,
//              the member's check and design, and one answer for a column, section or
//              member, checked, designed or refused (columnanswer)
//
// Units: cm, cm², kN, kN·cm, kN/cm² inside (MPa where the user types them); strains as
// fractions, compression positive. Nothing here throws: refusals and shortfalls are values
// naming the reason.

#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "nbr/input/columnfields.h"
#include "nbr/input/headermeaning.h"
#include "nbr/member/columnanswer.h"
#include "nbr/member/membercolumn.h"
