#include "nbr/analysis/plasticbound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "nbr/analysis/planeresistance.h"

namespace nbr {
namespace {

constexpr double kRounding = 1e-9;
constexpr double kAngleSlack = 1e-3;  // δ, radians
constexpr int kSteps = 6;
// The turned bounds, over turns up to ±70° by a few golden steps: searched where the demand
// reaches this part of the bound at ψ = 0, or of the bound at a turn an earlier candidate
// found (which is close to its least already).
constexpr double kWorthTurning = 0.5;
constexpr double kWorthSearchingAgain = 0.95;
constexpr double kLargestTurn = 1.2;
constexpr int kTurnSteps = 5;

// n·p over the rectangle is the sum of two uniform variables on [−P, P] and [−Q, Q],
// P ≥ Q: its density a trapezoid. Fraction of the area beyond t, G(t), and
// ∫(n·p − t)⁺ dA / Ac, E(t) = ∫ from t of G; the density even, so G(−t) = 1 − G(t) and
// E(−t) = E(t) + t.
struct Spread {
  double P = 0;
  double Q = 0;
};

// Q below a part in 1e9 of P is taken as 0 (no division by P·Q); E grows by at most Q/2
// with it ((s + v − t)⁺ ≤ (s − t)⁺ + |v|, the mean of |v| Q/2), which E adds there.
bool Flat(const Spread& s) { return !(s.Q > 1e-9 * s.P); }

double Beyond(const Spread& s, double t) {
  if (t < 0) return 1 - Beyond(s, -t);
  if (Flat(s)) return std::max(s.P - t, 0.0) / (2 * s.P);
  if (t >= s.P + s.Q) return 0;
  if (t >= s.P - s.Q) return (s.P + s.Q - t) * (s.P + s.Q - t) / (8 * s.P * s.Q);
  return (s.P - t) / (2 * s.P);
}

double Excess(const Spread& s, double t) {
  if (t < 0) return -t + Excess(s, -t);
  if (Flat(s)) {
    const double r = std::max(s.P - t, 0.0);
    return r * r / (4 * s.P) + s.Q / 2;
  }
  if (t >= s.P + s.Q) return 0;
  if (t >= s.P - s.Q) {
    const double r = s.P + s.Q - t;
    return r * r * r / (24 * s.P * s.Q);
  }
  const double r = s.P - t;
  return s.Q * s.Q / (3 * s.P) + (r * r - s.Q * s.Q) / (4 * s.P);
}

// The t where G(t) = share, share clamped to [0, 1].
double Where(const Spread& s, double share) {
  if (!(share > 0)) return s.P + s.Q;
  if (!(share < 1)) return -(s.P + s.Q);
  if (share > 0.5) return -Where(s, 1 - share);
  if (Flat(s) || share >= s.Q / (2 * s.P)) return s.P - 2 * s.P * share;
  return s.P + s.Q - std::sqrt(8 * s.P * s.Q * share);
}

// Bars equally spaced along a line, as the layouts place them on a face: the first at
// (x, y), each next one (dx, dy) on.
struct BarLine {
  double x = 0;
  double y = 0;
  double dx = 0;
  double dy = 0;
  int count = 0;
};

// Along n the line's levers are a + k·step, k = 0 … count − 1 (a measured from t); turned so
// that step ≥ 0, with the first k whose lever is not below t. Rounding can only move that k
// by one where its lever is t to the rounding, so by a lever's rounding in the sums below.
struct Levers {
  double a = 0;
  double step = 0;
  double count = 0;
  double first = 0;
};

Levers LeversOf(const BarLine& line, Moments n, double t) {
  Levers l{n.x * line.x + n.y * line.y - t, n.x * line.dx + n.y * line.dy, 1.0 * line.count, 0};
  if (l.step < 0) {
    l.a += (l.count - 1) * l.step;
    l.step = -l.step;
  }
  if (l.step > 0) {
    l.first = std::clamp(std::ceil(-l.a / l.step), 0.0, l.count);
  } else {
    l.first = l.a < 0 ? l.count : 0;
  }
  return l;
}

// Σ sign(lever − t): those above less those below.
double SignSum(const Levers& l) { return l.count - 2 * l.first; }

// Σ |lever − t|, as the sums of the two arithmetic runs.
double DistanceSum(const Levers& l) {
  const auto run = [&](double p, double q) {  // Σ (a + k·step), k = p … q − 1
    return (q - p) * l.a + l.step * (q * (q - 1) - p * (p - 1)) / 2;
  };
  return run(l.first, l.count) - run(0, l.first);
}

// The section as the bound reads it: the rectangle's sides, the bars' lines, the limits.
struct Plastic {
  double hx = 0;
  double hy = 0;
  double concrete = 0;  // fc·Ac
  double barForce = 0;  // fy·As,i
  int bars = 0;
  std::array<BarLine, 4> lines{};
  int lineCount = 0;
};

// ForEachBar's bars: the two faces along y whole, the faces along x between them.
Plastic PlasticOf(const Section& section, double fc, double fy) {
  Plastic p{section.hx, section.hy, fc * AreaOf(section), fy * section.barArea, 0, {}, 0};
  const int nx = section.layout.nx;
  const int ny = section.layout.ny;
  if (nx < 2 || ny < 2) return p;
  p.bars = BarCount(section.layout);
  const double X = section.hx / 2 - section.dl;
  const double Y = section.hy / 2 - section.dl;
  const double stepX = 2 * X / (nx - 1);
  const double stepY = 2 * Y / (ny - 1);
  p.lines[p.lineCount++] = {X, Y, 0, -stepY, ny};
  p.lines[p.lineCount++] = {-X, Y, 0, -stepY, ny};
  if (nx > 2) {
    p.lines[p.lineCount++] = {X - stepX, Y, -stepX, 0, nx - 2};
    p.lines[p.lineCount++] = {X - stepX, -Y, -stepX, 0, nx - 2};
  }
  return p;
}

PlasticBound BoundOf(const Plastic& s, double Nd, Moments n) {
  Spread spread{std::fabs(n.x) * s.hx / 2, std::fabs(n.y) * s.hy / 2};
  if (spread.P < spread.Q) std::swap(spread.P, spread.Q);
  const double reach = spread.P + spread.Q;
  if (!(reach > 0)) return {0, 0};
  // D′(t) = Nd − fc·Ac·G(t) − fy·Σ As,i·sign(n·p_i − t), increasing: a few halvings on its
  // sign, then the root with the bars' signs of the bracket's middle, kept within it.
  const auto above = [&](double t) {
    double count = 0;
    for (int i = 0; i < s.lineCount; ++i) count += SignSum(LeversOf(s.lines[i], n, t));
    return count;
  };
  double low = -reach;
  double high = reach;
  for (int i = 0; i < kSteps; ++i) {
    const double t = (low + high) / 2;
    const double slope = Nd - s.concrete * Beyond(spread, t) - s.barForce * above(t);
    (slope < 0 ? low : high) = t;
  }
  const double middle = (low + high) / 2;
  const double share = s.concrete > 0 ? (Nd - s.barForce * above(middle)) / s.concrete : 0.5;
  const double t = std::clamp(Where(spread, share), low, high);
  double bars = 0;
  for (int i = 0; i < s.lineCount; ++i) bars += DistanceSum(LeversOf(s.lines[i], n, t));
  const double axial = t * Nd;
  const double block = s.concrete * Excess(spread, t);
  const double steel = s.barForce * s.bars;
  return {axial + block + s.barForce * bars,
          std::fabs(axial) + block + s.barForce * bars + (s.concrete + steel) * reach};
}

}  // namespace

PlasticBound PlasticMomentBound(const Section& section, double fc, double fy, double Nd,
                                Moments n) {
  return BoundOf(PlasticOf(section, fc, fy), Nd, n);
}

double LargestConcreteStress(const Materials& materials, bool inclinedBlock) {
  const Concrete& c = materials.concrete;
  if (materials.block == StressBlock::Rectangular) {
    return (inclinedBlock ? kInclinedBlockFactor : 1.0) * c.params.alphaC * c.fcd;
  }
  return 0.85 * c.fcd;
}

std::optional<double> ProvenRadialFailure(const Section& section, const Materials& materials,
                                          double Nd, Moments demand, double& turn) {
  const double acting = std::hypot(demand.x, demand.y);
  if (!(acting > 0) || !std::isfinite(acting)) return std::nullopt;
  // As the radial search: a demand on an axis is solved on it, with αc; any other on
  // inclined planes.
  const bool inclined = demand.x != 0 && demand.y != 0;
  const Plastic plastic =
      PlasticOf(section, LargestConcreteStress(materials, inclined), materials.steel.fyd);
  const Moments d{demand.x / acting, demand.y / acting};
  // The bound along n turned ψ from the demand: P·n ≥ |P|·cos(|ψ| + δ).
  const auto reachAt = [&](double psi) {
    const double c = std::cos(psi);
    const double s = std::sin(psi);
    const PlasticBound bound = BoundOf(plastic, Nd, {c * d.x - s * d.y, s * d.x + c * d.y});
    return (bound.moment + kRounding * bound.scale) / std::cos(std::fabs(psi) + kAngleSlack);
  };
  // A turn found for an earlier candidate is near this one's least: the search is asked
  // again only when that bound comes close to proving.
  const bool known = std::fabs(turn) <= kLargestTurn;
  double reach = reachAt(known ? turn : 0);
  const double worth = known ? kWorthSearchingAgain : kWorthTurning;
  if (!(acting > reach) && acting > worth * reach) {
    // The least over ψ (any ψ is a bound): golden section, stopped once it proves.
    constexpr double kGolden = 0.6180339887498949;
    double a = -kLargestTurn;
    double b = kLargestTurn;
    double x1 = b - kGolden * (b - a);
    double x2 = a + kGolden * (b - a);
    double r1 = reachAt(x1);
    double r2 = reachAt(x2);
    for (int i = 0; i < kTurnSteps && !(acting > std::min(r1, r2)); ++i) {
      if (r1 < r2) {
        b = x2;
        x2 = x1;
        r2 = r1;
        x1 = b - kGolden * (b - a);
        r1 = reachAt(x1);
      } else {
        a = x1;
        x1 = x2;
        r1 = r2;
        x2 = a + kGolden * (b - a);
        r2 = reachAt(x2);
      }
    }
    if (std::min(r1, r2) < reach) {
      reach = std::min(r1, r2);
      turn = r1 < r2 ? x1 : x2;
    } else if (!known) {
      turn = 0;
    }
  }
  if (!std::isfinite(reach) || !(acting > reach)) return std::nullopt;
  if (!(reach > 0)) return std::numeric_limits<double>::infinity();
  return acting / reach;
}

}  // namespace nbr
