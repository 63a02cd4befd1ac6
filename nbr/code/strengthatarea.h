#pragma once

#include <cstddef>

#include "nbr/code/strengthscreen.h"

namespace nbr {

// What the last bar area asked of a layout tells the next: As,calc's bisection asks one
// area after another, and an area below one that failed a part mostly fails it too.
struct AreaMemory {
  std::size_t demand = 0;  // the radial demand asked first
  int sample = -1;         // the envelope's sample asked first
  bool envelope = false;   // whether the envelope failed the last area (asked first then)
};

// Whether every strength rule of a check that the screen settles (SettlesStrength) holds on
// `section`: NRd,max at the screen's Nd, each radial demand and the whole minimum envelope,
// each part computed as the check computes it, so the answer is the check's (that of
// !ProvenFailure and HoldsBeyondScreen). The answer is a conjunction, whatever the order
// the parts are asked in: the cheap ones first, then the one that failed the last area,
// and a part that fails ends it.
bool StrengthHoldsAt(const StrengthScreen& screen, const Section& section,
                     const Materials& materials, AreaMemory& memory);

}  // namespace nbr
