#pragma once

// A building's column along its height: the bars of every lance, how they lap, the bar
// list and the steel take-off. Plain C++ over nbr/, no Qt.
//
// How the parts fit:
//   layoutcontainment   which bar positions of a lance meet those of the lance below or
//                       above (FaceHolds, LayoutHolds, BarsWithBarBelow, BarsWithBarAbove);
//                       the design over floors uses it to keep bars continuous
//   pilardetail         DetailPilar: a pilar's lances bottom to top (LanceDetailInput) →
//                       per lance the lap at its base (nbr/code/anchorage), bar lengths,
//                       starters, stirrups and ties (stirrup), and the pilar's marks with
//                       their masses (barmass) and steels (steelgrade)
//   takeoff             TakeOffOf: the marks of any pilares per steel and φ, with losses,
//                       concrete, forms and the rate
//   detailingtexts      the bar list's Portuguese words and the reasons a lance has no bars
//
// Units: cm, diameters in mm, MPa; the bar list's totals in m and kg. Nothing here throws:
// a lance that gets no bars says why in its refusal.

#include "detailing/detailingtexts.h"
#include "detailing/layoutcontainment.h"
#include "detailing/pilardetail.h"
#include "detailing/takeoff.h"
