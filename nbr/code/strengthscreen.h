#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "nbr/analysis/oblique.h"
#include "nbr/code/design.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// Parts of a check's strength verdict, each computed exactly as the whole check computes
// it: the radial utilisation toward each demand and the samples the minimum envelope's
// search starts from. A part over 1 (or without an answer) is the check's own failure, and
// the check's utilisation, when it has one, is at least that part; so a candidate can be
// left for such a part alone, before the rest of its check is computed.
struct StrengthScreen {
  double Nd = 0;
  std::vector<Moments> demands;                      // exact radial demands at Nd
  std::optional<std::pair<double, double>> ellipse;  // the minimum envelope's semi-axes
  int lastSample = -1;        // the envelope's sample that left the last candidate: asked first
  std::vector<double> turns;  // each demand's plastic bound's last least turn: asked first
};

// Whether the screen's demands and ellipse are every strength situation of its check, so
// that with NRd,max and the whole envelope they settle its strength (HoldsBeyondScreen):
// those of an exact check; the approximate interaction's screen is empty.
inline bool SettlesStrength(const StrengthScreen& screen) { return !screen.demands.empty(); }

// The screen of a section's check (the demand and the envelope with My, direction x alone
// without); empty with the approximate interaction, whose check is cheap anyway.
StrengthScreen ScreenOfSection(const PreparedColumn& column);

// A lower bound of a check's utilisation: one of the check's own parts (infinity for a part
// without an answer), or the plastic bound of a radial part (ProvenRadialFailure), below it.
struct Bound {
  double value = 0;
  bool checksOwn = true;
};

// What proves the section fails, as a lower bound of its check's utilisation; none when
// nothing proves it, and the whole check must say.
std::optional<Bound> ProvenFailure(StrengthScreen& screen, const Section& section,
                                   const Materials& materials);

// Whether every strength rule of a screen's check that SettlesStrength holds, for a section
// the screen did not prove failing (its demands then hold): NRd,max at the screen's Nd (the
// check's force), and the whole minimum envelope, each computed as the check computes it.
bool HoldsBeyondScreen(const StrengthScreen& screen, const Section& section,
                       const Materials& materials);

// A candidate left by a proven failure, with the bound of its utilisation.
struct LeftCandidate {
  Candidate candidate;
  Section section;
  Bound bound;
};

// The largest radial part of a screen's check (infinity for one without an answer), at
// least every plastic bound of it.
double RadialPart(const StrengthScreen& screen, const Section& section, const Materials& materials);

// The least utilisation over every candidate checked, as a walk that checked each of them
// whole would find it: `least` from those checked whole, then the left ones whose bound is
// below it, lowest bound first, until no bound is: a plastic bound raised to `part` (the
// check's own radial part), then a part of the check through `utilisation` (the whole).
double LeastUtilisation(
    double least, std::vector<LeftCandidate> left,
    const std::function<std::optional<double>(const LeftCandidate&)>& utilisation,
    const std::function<double(const LeftCandidate&)>& part);

}  // namespace nbr
