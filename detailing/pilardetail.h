#pragma once

#include <optional>
#include <string>
#include <vector>

#include "detailing/steelgrade.h"
#include "nbr/code/anchorage.h"
#include "nbr/code/detailing.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace detailing {

// The bars of one pilar along its height: the lap at each lance's base, the longitudinal
// bars, the starter bars (esperas), the stirrups and ties, their marks and the bar list.
// Lengths in cm, diameters in mm, fck in MPa.
//
// Lance i sits on floor i and laps its bars at its base on the bars of lance i − 1, in
// its own concrete, with the larger φ of the two; lance 0 laps on the foundation's
// starters. A bar of lance i goes on into lance i + 1 by that lance's lap (L + ℓ0) when a
// bar of lance i + 1 stands at its place (same hx × hy, layouts by BarsWithBarAbove);
// otherwise it stops c under the top of the slab (L − c, rounded down to 5 cm so the cover
// is kept). A bar of lance i + 1 with no bar of lance i at its place stands on a starter
// bar: ℓb,nec into lance i plus ℓ0. A change of section moves every bar: all of the upper
// lance's bars stand on starters.
//
// A lance that is not designed (or is refused here) has no bars: the bars below it stop
// under its base slab, and the bars above it stand on starters anchored in its concrete.
// Anchorages are taken with As,calc/As,ef = 1 (the safe side); the foundation starters'
// ℓb,nec below the foundation top is taken in the first lance's concrete, for the
// foundation's designer to confirm. Bond is that of the upper lance's steel.
//
// Stirrups run the whole height, ⌈L/s⌉ per lance. Ties: one per bar that needs one at every
// stirrup level, across the section (a tie that hooks two opposite bars is still counted
// twice: the take-off errs on the heavy side). Stirrups and ties of 5 mm are CA-60.
//
// Marks are numbered as met walking the lances bottom to top, in each lance: its starters,
// the bars that go on, those that stop, stirrups, ties.

// One lance, as the design gives it.
struct LanceDetailInput {
  std::string floor;  // the floor it sits on
  double L = 0;       // floor to floor
  double hx = 0;
  double hy = 0;
  double cover = 0;  // c, to the stirrup
  double fckMPa = 0;
  double gammaC = nbr::kDefaultGammaC;
  SteelGrade steel = SteelGrade::Ca50;  // of the longitudinal bars
  double gammaS = nbr::kDefaultGammaS;
  nbr::Layout layout;     // nx × ny bars
  double phi = 0;         // longitudinal bars
  double stirrupPhi = 0;  // φt, stirrups and ties
  double stirrupSpacing = 0;
  // Bars that need a tie (nbr::TiesOf): alongX on the two faces of length hx, tied across
  // hy; alongY on the faces of length hy, tied across hx.
  nbr::Ties ties;
  bool tensionLap = false;  // the lap at this lance's base is in tension
  bool designed = false;    // false: the design failed or was refused; the lance has no bars
};

struct PilarDetailInput {
  std::string name;
  std::vector<LanceDetailInput> lances;  // bottom to top
};

enum class BarKind {
  Longitudinal,
  Starter,  // espera
  Stirrup,  // estribo
  Tie,      // grampo
};

// Why a designed lance gets no bars.
enum class DetailRefusalReason {
  InvalidInput,  // `field` names it, `value` holds it
  NotLappable,   // φ above 32 mm: value φ, limit 32
  NoNominalBar,  // φ or φt not a diameter of NBR 7480: value the diameter
  BarTooLong,    // a bar of `kind` longer than the commercial 12 m: value its length, limit
};

enum class DetailField {
  L,
  Hx,
  Hy,
  Cover,
  Fck,
  GammaC,
  GammaS,
  Layout,
  Phi,
  StirrupPhi,
  StirrupSpacing,
  Ties
};

struct DetailRefusal {
  DetailRefusalReason reason = DetailRefusalReason::InvalidInput;
  DetailField field = DetailField::L;
  BarKind kind = BarKind::Longitudinal;
  double value = 0;
  double limit = 0;
};

inline constexpr double kCommercialBarLength = 1200;  // cm
// Bounds that keep the counts plain numbers; no column comes near them.
inline constexpr int kMostBarsOnAFace = 100;
inline constexpr double kLeastStirrupSpacing = 1;  // cm

// Bars of one mark placed in one lance.
struct Piece {
  int mark = 0;  // N<mark>
  BarKind kind = BarKind::Longitudinal;
  int quantity = 0;
};

// One lance's bars.
struct LanceDetail {
  std::string floor;
  double L = 0;
  double hx = 0;
  double hy = 0;
  bool designed = false;
  // Why a designed lance has no bars; for any lance, a height or side that is no number
  // (its concrete is then not counted).
  std::optional<DetailRefusal> refusal;
  // Whether the lance has bars: designed and not refused.
  bool detailed = false;
  // The lap at its base, on the bars below or on starters (none for a lance without bars).
  std::optional<nbr::Lap> lap;
  int barsOnStarters = 0;  // of its bars, those standing on starters (foundation too)
  // ℓb,nec of those starters into the lance below (or the foundation), rounded up to 5 cm.
  std::optional<nbr::NecessaryAnchorage> starterAnchorage;
  double starterAnchorageLength = 0;
  // Whether that anchorage took the lance below's concrete; else this lance's: at the
  // foundation, or when the lance below has no valid concrete (one not designed has none).
  bool starterInConcreteBelow = false;
  int barsGoingOn = 0;        // of its bars, those going on into the lance above
  double lengthGoingOn = 0;   // L + ℓ0 above, rounded up to 5 cm
  double lengthStopping = 0;  // L − c, rounded down to 5 cm
  int stirrups = 0;
  double stirrupLength = 0;
  int ties = 0;  // ties per stirrup level times the levels
  std::vector<Piece> pieces;
};

// One row of the bar list.
struct BarMark {
  std::string pilar;
  int number = 0;  // N<number>
  BarKind kind = BarKind::Longitudinal;
  bool foundation = false;  // the foundation's starters, a mark of their own
  SteelGrade steel = SteelGrade::Ca50;
  double phi = 0;
  int quantity = 0;
  double unitLength = 0;            // cm
  double totalLength = 0;           // m
  double mass = 0;                  // kg
  std::vector<std::string> floors;  // where it goes, bottom to top (the first lance's for
                                    // the foundation's starters)
  // A stirrup's outline at the cover (a × b), a tie's straight width; 0 otherwise.
  double shapeA = 0;
  double shapeB = 0;
};

struct PilarDetail {
  std::string name;
  std::vector<LanceDetail> lances;  // as given, bottom to top
  std::vector<BarMark> marks;       // N1, N2, … in the order first met, bottom to top
  // What it was detailed from, kept for those that draw or explain its bars, so that they
  // read the very inputs of the detail.
  PilarDetailInput input;
};

PilarDetail DetailPilar(const PilarDetailInput& input);

}  // namespace detailing
