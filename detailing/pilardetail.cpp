#include "detailing/pilardetail.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

#include "detailing/barmass.h"
#include "detailing/layoutcontainment.h"
#include "detailing/stirrup.h"

namespace detailing {

namespace {

bool Finite(double v) { return std::isfinite(v); }

double RoundDownTo(double length, double step) { return std::floor(length / step + 1e-9) * step; }

std::optional<DetailRefusal> Invalid(DetailField field, double value, double limit = 0) {
  return DetailRefusal{DetailRefusalReason::InvalidInput, field, BarKind::Longitudinal, value,
                       limit};
}

// Geometry every lance needs, designed or not: its concrete is counted and bars may be
// anchored in it.
std::optional<DetailRefusal> GeometryRefusal(const LanceDetailInput& in) {
  if (!Finite(in.L) || in.L <= 0) return Invalid(DetailField::L, in.L);
  if (!Finite(in.hx) || in.hx <= 0) return Invalid(DetailField::Hx, in.hx);
  if (!Finite(in.hy) || in.hy <= 0) return Invalid(DetailField::Hy, in.hy);
  return std::nullopt;
}

bool ConcreteValid(const LanceDetailInput& in) {
  return Finite(in.fckMPa) && in.fckMPa > 0 && in.fckMPa <= 90 && Finite(in.gammaC) &&
         in.gammaC >= 1;
}

std::optional<DetailRefusal> InputRefusal(const LanceDetailInput& in) {
  if (auto r = GeometryRefusal(in)) return r;
  const double half = std::min(in.hx, in.hy) / 2;
  if (!Finite(in.cover) || in.cover <= 0 || in.cover >= half) {
    return Invalid(DetailField::Cover, in.cover, half);
  }
  if (!Finite(in.fckMPa) || in.fckMPa <= 0 || in.fckMPa > 90) {
    return Invalid(DetailField::Fck, in.fckMPa, 90);
  }
  if (!Finite(in.gammaC) || in.gammaC < 1) return Invalid(DetailField::GammaC, in.gammaC, 1);
  if (!Finite(in.gammaS) || in.gammaS < 1) return Invalid(DetailField::GammaS, in.gammaS, 1);
  if (in.layout.nx < 2 || in.layout.ny < 2) {
    return Invalid(DetailField::Layout, std::min(in.layout.nx, in.layout.ny), 2);
  }
  if (in.layout.nx > kMostBarsOnAFace || in.layout.ny > kMostBarsOnAFace) {
    return Invalid(DetailField::Layout, std::max(in.layout.nx, in.layout.ny), kMostBarsOnAFace);
  }
  // No more ties than bars on those faces.
  if (in.ties.alongX < 0 || in.ties.alongY < 0) {
    return Invalid(DetailField::Ties, std::min(in.ties.alongX, in.ties.alongY), 0);
  }
  if (in.ties.alongX > 2 * in.layout.nx || in.ties.alongY > 2 * in.layout.ny) {
    return Invalid(DetailField::Ties, std::max(in.ties.alongX, in.ties.alongY));
  }
  // The top bar, L − c, is the shortest a lance can have: past the commercial bar, nothing
  // else needs counting (and the stirrups' count stays small).
  const double shortest = RoundDownTo(in.L - in.cover, nbr::kLapStep);
  if (shortest > kCommercialBarLength) {
    return DetailRefusal{DetailRefusalReason::BarTooLong, DetailField::L, BarKind::Longitudinal,
                         shortest, kCommercialBarLength};
  }
  if (!Finite(in.stirrupSpacing) || in.stirrupSpacing < kLeastStirrupSpacing) {
    return Invalid(DetailField::StirrupSpacing, in.stirrupSpacing, kLeastStirrupSpacing);
  }
  if (!LinearMass(in.phi)) {
    return DetailRefusal{DetailRefusalReason::NoNominalBar, DetailField::Phi, BarKind::Longitudinal,
                         in.phi, 0};
  }
  if (!LinearMass(in.stirrupPhi)) {
    return DetailRefusal{DetailRefusalReason::NoNominalBar, DetailField::StirrupPhi,
                         BarKind::Stirrup, in.stirrupPhi, 0};
  }
  // Every lance laps its bars at its base.
  if (in.phi > nbr::kLargestLappedBar) {
    return DetailRefusal{DetailRefusalReason::NotLappable, DetailField::Phi, BarKind::Longitudinal,
                         in.phi, nbr::kLargestLappedBar};
  }
  return std::nullopt;
}

nbr::BondInput BondOf(const LanceDetailInput& concrete, const LanceDetailInput& bar, double phi) {
  return {concrete.fckMPa, concrete.gammaC,         GradeFyk(bar.steel),
          bar.gammaS,      GradeSurface(bar.steel), phi};
}

bool SameSection(const LanceDetailInput& a, const LanceDetailInput& b) {
  return a.hx == b.hx && a.hy == b.hy;
}

int Count(const std::vector<bool>& flags, bool value) {
  return static_cast<int>(std::count(flags.begin(), flags.end(), value));
}

// The bars of every lance, given which lances have bars.
struct Plan {
  std::vector<LanceDetail> lances;
  // Which bars of lance i stand on a bar below / go on above, in ForEachBar's order.
  std::vector<std::vector<bool>> held;
  std::vector<std::vector<bool>> goingOn;
};

Plan PlanOf(const PilarDetailInput& input, const std::vector<bool>& hasBars) {
  const std::vector<LanceDetailInput>& in = input.lances;
  const std::size_t n = in.size();
  Plan plan;
  plan.lances.resize(n);
  plan.held.resize(n);
  plan.goingOn.resize(n);
  // Laps first: a lance's bar length needs the lap of the lance above.
  for (std::size_t i = 0; i < n; ++i) {
    LanceDetail& d = plan.lances[i];
    d.floor = in[i].floor;
    d.L = in[i].L;
    d.hx = in[i].hx;
    d.hy = in[i].hy;
    d.designed = in[i].designed;
    d.detailed = hasBars[i];
    if (!hasBars[i]) continue;
    const bool onBars = i > 0 && hasBars[i - 1] && SameSection(in[i - 1], in[i]);
    plan.held[i] = onBars ? BarsWithBarBelow(in[i - 1].layout, in[i].layout)
                          : std::vector<bool>(static_cast<std::size_t>(BarCount(in[i].layout)));
    const bool lapsOnBelow = onBars && Count(plan.held[i], true) > 0;
    // The larger φ of the two bars; on starters both are this lance's.
    const double phi = lapsOnBelow ? std::max(in[i].phi, in[i - 1].phi) : in[i].phi;
    d.lap = nbr::LapOf(BondOf(in[i], in[i], phi),
                       in[i].tensionLap ? nbr::LapKind::Tension : nbr::LapKind::Compression);
    d.barsOnStarters = Count(plan.held[i], false);
    if (d.barsOnStarters > 0) {
      // Anchored in the lance below, or at the foundation (taken in this lance's concrete).
      d.starterInConcreteBelow = i > 0 && ConcreteValid(in[i - 1]);
      const LanceDetailInput& host = d.starterInConcreteBelow ? in[i - 1] : in[i];
      d.starterAnchorage = nbr::NecessaryAnchorageOf(BondOf(host, in[i], in[i].phi));
      d.starterAnchorageLength = nbr::RoundUpTo(d.starterAnchorage->lbNec, nbr::kLapStep);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!hasBars[i]) continue;
    LanceDetail& d = plan.lances[i];
    const bool carries = i + 1 < n && hasBars[i + 1] && SameSection(in[i], in[i + 1]);
    plan.goingOn[i] = carries ? BarsWithBarAbove(in[i].layout, in[i + 1].layout)
                              : std::vector<bool>(static_cast<std::size_t>(BarCount(in[i].layout)));
    d.barsGoingOn = Count(plan.goingOn[i], true);
    if (d.barsGoingOn > 0) {
      d.lengthGoingOn = nbr::RoundUpTo(in[i].L + plan.lances[i + 1].lap->length, nbr::kLapStep);
    }
    // Rounded down, so the bar keeps its cover under the top of the slab.
    d.lengthStopping = RoundDownTo(in[i].L - in[i].cover, nbr::kLapStep);
    d.stirrups = StirrupCount(in[i].L, in[i].stirrupSpacing);
    d.stirrupLength = StirrupLength(in[i].hx, in[i].hy, in[i].cover, in[i].stirrupPhi);
    d.ties = (in[i].ties.alongX + in[i].ties.alongY) * d.stirrups;
  }
  return plan;
}

double StarterLength(const LanceDetail& d) { return d.starterAnchorageLength + d.lap->length; }

// The first bar of a lance longer than the commercial bar.
std::optional<DetailRefusal> TooLong(const LanceDetail& d, const LanceDetailInput& in) {
  const auto refuse = [](BarKind kind, double length) {
    return DetailRefusal{DetailRefusalReason::BarTooLong, DetailField::L, kind, length,
                         kCommercialBarLength};
  };
  if (d.barsGoingOn > 0 && d.lengthGoingOn > kCommercialBarLength) {
    return refuse(BarKind::Longitudinal, d.lengthGoingOn);
  }
  if (d.barsGoingOn < BarCount(in.layout) && d.lengthStopping > kCommercialBarLength) {
    return refuse(BarKind::Longitudinal, d.lengthStopping);
  }
  if (d.barsOnStarters > 0 && StarterLength(d) > kCommercialBarLength) {
    return refuse(BarKind::Starter, StarterLength(d));
  }
  if (d.stirrupLength > kCommercialBarLength) return refuse(BarKind::Stirrup, d.stirrupLength);
  return std::nullopt;
}

// Marks: one per kind (the foundation's starters apart), steel, φ, length and shape.
class MarkBook {
 public:
  explicit MarkBook(std::string pilar) : pilar_(std::move(pilar)) {}

  int Add(BarKind kind, bool foundation, SteelGrade steel, double phi, double length, double shapeA,
          double shapeB, int quantity, const std::string& floor) {
    for (BarMark& m : marks_) {
      if (std::tie(m.kind, m.foundation, m.steel, m.phi, m.unitLength, m.shapeA, m.shapeB) ==
          std::tie(kind, foundation, steel, phi, length, shapeA, shapeB)) {
        m.quantity += quantity;
        if (std::find(m.floors.begin(), m.floors.end(), floor) == m.floors.end()) {
          m.floors.push_back(floor);
        }
        return m.number;
      }
    }
    BarMark m;
    m.pilar = pilar_;
    m.number = static_cast<int>(marks_.size()) + 1;
    m.kind = kind;
    m.foundation = foundation;
    m.steel = steel;
    m.phi = phi;
    m.quantity = quantity;
    m.unitLength = length;
    m.floors = {floor};
    m.shapeA = shapeA;
    m.shapeB = shapeB;
    marks_.push_back(m);
    return m.number;
  }

  std::vector<BarMark> Finished() const {
    std::vector<BarMark> out = marks_;
    for (BarMark& m : out) {
      m.totalLength = m.quantity * m.unitLength / 100;
      m.mass = m.totalLength * LinearMass(m.phi).value_or(0);
    }
    return out;
  }

 private:
  std::string pilar_;
  std::vector<BarMark> marks_;
};

void PlacePieces(const PilarDetailInput& input, Plan& plan, MarkBook& book) {
  for (std::size_t i = 0; i < input.lances.size(); ++i) {
    const LanceDetailInput& in = input.lances[i];
    LanceDetail& d = plan.lances[i];
    if (!d.detailed) continue;
    const auto place = [&](BarKind kind, bool foundation, SteelGrade steel, double phi,
                           double length, double a, double b, int quantity) {
      if (quantity <= 0) return;
      const int mark = book.Add(kind, foundation, steel, phi, length, a, b, quantity, in.floor);
      d.pieces.push_back(Piece{mark, kind, quantity});
    };
    if (d.barsOnStarters > 0) {
      // The first lance's bars that stand on nothing stand on the foundation's starters; a
      // lance above a lance without bars likewise stands on starters.
      place(BarKind::Starter, i == 0, in.steel, in.phi, StarterLength(d), 0, 0, d.barsOnStarters);
    }
    const int count = BarCount(in.layout);
    place(BarKind::Longitudinal, false, in.steel, in.phi, d.lengthGoingOn, 0, 0, d.barsGoingOn);
    place(BarKind::Longitudinal, false, in.steel, in.phi, d.lengthStopping, 0, 0,
          count - d.barsGoingOn);
    const SteelGrade stirrupSteel = StirrupGrade(in.stirrupPhi);
    const double a = in.hx - 2 * in.cover;
    const double b = in.hy - 2 * in.cover;
    place(BarKind::Stirrup, false, stirrupSteel, in.stirrupPhi, d.stirrupLength, std::min(a, b),
          std::max(a, b), d.stirrups);
    // Bars on the faces of length hx are tied across hy, and the other way round.
    place(BarKind::Tie, false, stirrupSteel, in.stirrupPhi,
          TieLength(in.hy, in.cover, in.stirrupPhi), b, 0, in.ties.alongX * d.stirrups);
    place(BarKind::Tie, false, stirrupSteel, in.stirrupPhi,
          TieLength(in.hx, in.cover, in.stirrupPhi), a, 0, in.ties.alongY * d.stirrups);
  }
}

}  // namespace

PilarDetail DetailPilar(const PilarDetailInput& input) {
  const std::size_t n = input.lances.size();
  std::vector<std::optional<DetailRefusal>> refusals(n);
  std::vector<bool> hasBars(n);
  for (std::size_t i = 0; i < n; ++i) {
    const LanceDetailInput& in = input.lances[i];
    refusals[i] = in.designed ? InputRefusal(in) : GeometryRefusal(in);
    hasBars[i] = in.designed && !refusals[i];
  }
  // A lance refused for a bar too long loses its bars, which changes its neighbours' laps
  // and starters: plan again until no more lances are refused (at most once per lance).
  Plan plan = PlanOf(input, hasBars);
  for (;;) {
    bool changed = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (!hasBars[i]) continue;
      if (auto r = TooLong(plan.lances[i], input.lances[i])) {
        refusals[i] = r;
        hasBars[i] = false;
        changed = true;
      }
    }
    if (!changed) break;
    plan = PlanOf(input, hasBars);
  }
  for (std::size_t i = 0; i < n; ++i) plan.lances[i].refusal = refusals[i];

  MarkBook book(input.name);
  PlacePieces(input, plan, book);
  return PilarDetail{input.name, std::move(plan.lances), book.Finished(), input};
}

}  // namespace detailing
