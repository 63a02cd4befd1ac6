#pragma once

// The NBR 6118:2014 ultimate-limit-state model of a rectangular column with four equal
// corner bars, under compression and bending about one axis, in double.
//
// How the parts fit:
//   materials   the user's choices → Concrete (class parameters), Steel, StressBlock
//   pivotpath   one parameter p = 0 … 4 walks every ultimate strain plane, domains 1 to 5
//   planeresistance   NRd and MRd of a plane, from concreteresultant (both diagrams in
//               closed form) and the two bar pairs
//   capacity    the range NRd,min … NRd,max and the plane with NRd = Nd (rootfinder)
//   column      inputs accepted or refused; γn, M1d,min, Md,design, As,min, As,max (rules)
//   check       the verdict on given bars, every failed rule and the warnings (findings)
//   design      the smallest As that holds and the bar that gives it
//   texts       Portuguese texts for refusals, failed rules, warnings and shortfalls
//
// Units: cm, cm², kN, kN·cm, kN/cm² inside (MPa where the user types them); strains as
// fractions, compression positive; moments about mid-height, positive with the top
// compressed. Nothing here throws: refusals and shortfalls are values naming the reason.

#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
