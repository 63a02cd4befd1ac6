#pragma once

namespace detailing {

// Stirrups and ties, as offices count them. Lengths in cm, diameters in mm.

// One 135° hook (9.4.6.1, Table 9.2): a straight end of max(5φt; 5 cm) plus the bend round
// a mandrel of 3φt, 1,5·π·φt. Not rounded.
double HookLength(double stirrupMm);

// One stirrup: the outline at the cover, 2·(hx − 2c) + 2·(hy − 2c), plus two hooks,
// rounded up to a whole cm.
double StirrupLength(double hx, double hy, double cover, double stirrupMm);

// One tie across the section, (width − 2c) plus two hooks, rounded up to a whole cm; width
// is hy for a bar on a face of length hx, hx for one on a face of length hy.
double TieLength(double width, double cover, double stirrupMm);

// Stirrups over a lance's height L at spacing s: ⌈L/s⌉.
int StirrupCount(double L, double spacing);

}  // namespace detailing
