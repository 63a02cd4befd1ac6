#include "nbr/analysis/oblique.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "nbr/analysis/rootfinder.h"

namespace nbr {
namespace {

constexpr double kQuarter = std::numbers::pi / 2;

template <typename Plane>
Plane WithSigns(Plane plane, Moments demand) {
  if (demand.x < 0) plane.Mx = -plane.Mx;
  if (demand.y < 0) plane.My = -plane.My;
  return plane;
}

// What a search answers: the whole plane (PlaneResistance, for the check and its
// memorial), or its two moments (PlaneMoments, for a utilisation alone), to the same bits.
// Both read only the moments while they search, and the whole plane is built once, from
// where the last search on the path ended.
struct WholePlanes {
  using Plane = PlaneResistance;
  static std::variant<Plane, ForceOutsideRange> Capacity(const SectionView& view,
                                                         const Materials& materials, double Nd,
                                                         bool inclinedBlock) {
    return CapacityAt(view, materials, Nd, inclinedBlock);
  }
  static Plane Of(const SectionView& view, const Materials& materials, const PlaneMoments& found) {
    const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
    return ResistanceAt(view, materials, path, found.p, true);
  }
};

struct MomentPlanes {
  using Plane = PlaneMoments;
  static std::variant<Plane, ForceOutsideRange> Capacity(const SectionView& view,
                                                         const Materials& materials, double Nd,
                                                         bool inclinedBlock) {
    return MomentsCapacityAt(view, materials, Nd, inclinedBlock);
  }
  static Plane Of(const SectionView&, const Materials&, const PlaneMoments& found) { return found; }
};

template <typename Planes>
std::variant<typename Planes::Plane, ForceOutsideRange> Toward(const Section& section,
                                                               const Materials& materials,
                                                               double Nd, Moments demand,
                                                               bool inclinedBlock) {
  using Plane = typename Planes::Plane;
  const double mx = std::fabs(demand.x);
  const double my = std::fabs(demand.y);
  using Answer = std::variant<Plane, ForceOutsideRange>;
  const auto onAxis = [&](Direction u) -> Answer {
    Answer answer = Planes::Capacity(ViewOf(section, u), materials, Nd, inclinedBlock);
    if (auto* plane = std::get_if<Plane>(&answer)) *plane = WithSigns(*plane, demand);
    return answer;
  };
  if (my == 0) return onAxis({1, 0});
  if (mx == 0) return onAxis({0, 1});

  // Inclined planes all share one force range (uniform strains do not see the direction).
  const Direction probe = DirectionAt(kQuarter / 2);
  const ForceRange range = RangeOf(ViewOf(section, probe), materials, true);
  if (!(Nd >= range.NRdMin && Nd <= range.NRdMax)) return ForceOutsideRange{Nd, range};

  const double target = std::atan2(my, mx);
  // One view, refilled at each direction from bars found once; after the search it holds
  // the view of the last direction asked.
  const std::vector<Bar> bars = BarsOf(section);
  SectionView view;
  std::optional<PlaneMoments> last;
  double lastBeta = 0;
  const auto momentsAt = [&](double beta) {
    ViewInto(section, bars, DirectionAt(beta), view);
    const auto answer = MomentsCapacityAt(view, materials, Nd, true, range.NRdMin);
    if (const auto* plane = std::get_if<PlaneMoments>(&answer)) return *plane;
    // Rounding at the very ends of the range: the nearest end plane.
    const PivotPath path = PivotPathOf(view, materials.concrete.params, materials.steel);
    return MomentsAt(view, materials, path, Nd <= range.NRdMin ? kPathStart : kPathEnd, true);
  };
  const auto miss = [&](double beta) {
    last = momentsAt(beta);
    lastBeta = beta;
    return std::atan2(last->My, last->Mx) - target;
  };
  RootTolerance tolerance;
  tolerance.width = 1e-12;
  tolerance.evaluations = 100;
  const RootBracket root = FindRoot(miss, 0, -target, kQuarter, kQuarter - target, tolerance);
  const double beta = ClosestOf(root);
  if (!last || lastBeta != beta) last = momentsAt(beta);
  return WithSigns(Planes::Of(view, materials, *last), demand);
}

}  // namespace

std::variant<PlaneResistance, ForceOutsideRange> CapacityToward(const Section& section,
                                                                const Materials& materials,
                                                                double Nd, Moments demand,
                                                                bool inclinedBlock) {
  return Toward<WholePlanes>(section, materials, Nd, demand, inclinedBlock);
}

namespace {

std::optional<double> RadialUtilisationOf(double Mx, double My, Moments demand) {
  const double resisting = std::hypot(Mx, My);
  const double acting = std::hypot(demand.x, demand.y);
  if (!(resisting > 0)) return acting == 0 ? std::optional(0.0) : std::nullopt;
  const double utilisation = acting / resisting;
  if (!std::isfinite(utilisation)) return std::nullopt;
  return utilisation;
}

}  // namespace

std::optional<double> RadialUtilisation(const Section& section, const Materials& materials,
                                        double Nd, Moments demand, bool inclinedBlock) {
  const auto answer = Toward<MomentPlanes>(section, materials, Nd, demand, inclinedBlock);
  const auto* plane = std::get_if<PlaneMoments>(&answer);
  if (!plane) return std::nullopt;
  return RadialUtilisationOf(plane->Mx, plane->My, demand);
}

std::optional<double> RadialUtilisationOf(const PlaneResistance& toward, Moments demand) {
  return RadialUtilisationOf(toward.Mx, toward.My, demand);
}

UniaxialCapacities UniaxialCapacitiesAt(const Section& section, const Materials& materials,
                                        double Nd) {
  UniaxialCapacities capacities;
  const auto x = CapacityAt(ViewOf(section, {1, 0}), materials, Nd);
  if (const auto* plane = std::get_if<PlaneResistance>(&x)) capacities.xx = plane->MRd;
  const auto y = CapacityAt(ViewOf(section, {0, 1}), materials, Nd);
  if (const auto* plane = std::get_if<PlaneResistance>(&y)) capacities.yy = plane->MRd;
  return capacities;
}

std::optional<double> ApproximateUtilisation(Moments demand, const UniaxialCapacities& capacities,
                                             double alpha) {
  if (!capacities.xx || !capacities.yy) return std::nullopt;
  const auto ratio = [](double m, double capacity) -> std::optional<double> {
    if (m == 0) return 0.0;
    if (!(capacity > 0)) return std::nullopt;
    return std::fabs(m) / capacity;
  };
  const std::optional<double> rx = ratio(demand.x, *capacities.xx);
  const std::optional<double> ry = ratio(demand.y, *capacities.yy);
  if (!rx || !ry) return std::nullopt;
  if (*ry == 0) return *rx;
  if (*rx == 0) return *ry;
  // Scaled by the larger ratio so that neither power overflows nor vanishes.
  const double big = std::max(*rx, *ry);
  const double sum = std::pow(*rx / big, alpha) + std::pow(*ry / big, alpha);
  return big * std::pow(sum, 1 / alpha);
}

std::vector<Moments> InteractionContour(const Section& section, const Materials& materials,
                                        double Nd, int directions, bool inclinedBlock) {
  std::vector<Moments> contour;
  for (int k = 0; k < directions; ++k) {
    // Exact quarter turns where k·4 is a multiple of the count, so the axes are axes.
    const bool quarter = (4 * k) % directions == 0;
    const double beta =
        quarter ? kQuarter * (4 * k / directions) : 2 * std::numbers::pi * k / directions;
    const auto answer =
        CapacityAt(ViewOf(section, DirectionAt(beta)), materials, Nd, inclinedBlock);
    if (const auto* plane = std::get_if<PlaneResistance>(&answer)) {
      contour.push_back({plane->Mx, plane->My});
    }
  }
  return contour;
}

namespace {

// The first of the largest samples.
int LargestSample(const std::vector<double>& values) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(values.size()); ++i) {
    if (values[i] > values[best]) best = i;
  }
  return best;
}

// MaximumOf's golden section on the two steps beside the sample `best`, from the samples'
// values (values.size() − 1 steps over [low, high]).
Peak GoldenAbout(const std::function<double(double)>& f, double low, double high,
                 const std::vector<double>& values, int best, double width) {
  const int samples = static_cast<int>(values.size()) - 1;
  const auto at = [&](int i) { return SampleOf(low, high, samples, i); };
  Peak peak{values[best], at(best)};
  double a0 = at(std::max(best - 1, 0));
  double b0 = at(std::min(best + 1, samples));
  constexpr double kGolden = 0.6180339887498949;
  double a = b0 - kGolden * (b0 - a0);
  double b = a0 + kGolden * (b0 - a0);
  double fa = f(a);
  double fb = f(b);
  while (b0 - a0 > width) {
    if (fa < fb) {
      a0 = a;
      a = b;
      fa = fb;
      b = a0 + kGolden * (b0 - a0);
      fb = f(b);
    } else {
      b0 = b;
      b = a;
      fb = fa;
      a = b0 - kGolden * (b0 - a0);
      fa = f(a);
    }
  }
  for (const auto& [x, v] : {std::pair{a, fa}, std::pair{b, fb}}) {
    if (v > peak.value) peak = {v, x};
  }
  return peak;
}

}  // namespace

Peak MaximumOf(const std::function<double(double)>& f, double low, double high, int samples,
               double width) {
  std::vector<double> values(samples + 1);
  for (int i = 0; i <= samples; ++i) values[i] = f(SampleOf(low, high, samples, i));
  return GoldenAbout(f, low, high, values, LargestSample(values), width);
}

namespace {

// The ellipse's radius in the direction of (mx, my).
double EllipseRadius(double ax, double ay, double mx, double my) {
  const double r = std::hypot(mx, my);
  if (!(r > 0)) return 0;
  const double c = mx / r;
  const double s = my / r;
  return 1 / std::sqrt(c * c / (ax * ax) + s * s / (ay * ay));
}

// The direction of the contour's point at β (the axes as axes).
Direction ContourDirection(double beta) {
  return beta == 0 ? Direction{1, 0} : beta == kQuarter ? Direction{0, 1} : DirectionAt(beta);
}

// The contour of inclined planes in the view's direction, by magnitude; none where no
// plane resists Nd.
std::optional<Moments> ContourAt(const SectionView& view, const Materials& materials, double Nd,
                                 std::optional<double> tension = std::nullopt) {
  const auto answer = MomentsCapacityAt(view, materials, Nd, true, tension);
  const auto* plane = std::get_if<PlaneMoments>(&answer);
  if (!plane) return std::nullopt;
  return Moments{std::fabs(plane->Mx), std::fabs(plane->My)};
}

// The ellipse's radius over the contour's in the view's direction; none without a contour
// there.
std::optional<double> EnvelopeRatioAt(const SectionView& view, const Materials& materials,
                                      double Nd, double ax, double ay,
                                      std::optional<double> tension = std::nullopt) {
  const std::optional<Moments> m = ContourAt(view, materials, Nd, tension);
  if (!m) return std::nullopt;
  const double resisting = std::hypot(m->x, m->y);
  if (!(resisting > 0)) return std::nullopt;
  return EllipseRadius(ax, ay, m->x, m->y) / resisting;
}

}  // namespace

std::optional<EnvelopeResult> EnvelopeUtilisation(const Section& section,
                                                  const Materials& materials, double Nd, double ax,
                                                  double ay) {
  if (!(ax > 0 && ay > 0)) return std::nullopt;
  bool failed = false;
  const double tension = InclinedTension(section, materials);
  // One view, refilled at each direction from bars found once.
  const std::vector<Bar> bars = BarsOf(section);
  SectionView view;
  const auto viewAt = [&](double beta) -> const SectionView& {
    ViewInto(section, bars, ContourDirection(beta), view);
    return view;
  };
  const auto utilisation = [&](double beta) {
    const std::optional<double> ratio =
        EnvelopeRatioAt(viewAt(beta), materials, Nd, ax, ay, tension);
    if (!ratio) failed = true;
    return ratio.value_or(0.0);
  };
  const Peak peak = MaximumOf(utilisation, 0, kQuarter, kEnvelopeSamples);
  if (failed || !std::isfinite(peak.value)) return std::nullopt;
  const Moments resisting = *ContourAt(viewAt(peak.at), materials, Nd, tension);
  const double scale =
      EllipseRadius(ax, ay, resisting.x, resisting.y) / std::hypot(resisting.x, resisting.y);
  return EnvelopeResult{peak.value, {resisting.x * scale, resisting.y * scale}, resisting};
}

bool EnvelopeHolds(const Section& section, const Materials& materials, double Nd, double ax,
                   double ay, int& sample) {
  if (!(ax > 0 && ay > 0)) return false;
  const double tension = InclinedTension(section, materials);
  // One view, refilled at each direction from bars found once, as the whole envelope does.
  const std::vector<Bar> bars = BarsOf(section);
  SectionView view;
  const auto ratioAt = [&](double beta) {
    ViewInto(section, bars, ContourDirection(beta), view);
    return EnvelopeRatioAt(view, materials, Nd, ax, ay, tension);
  };
  // Every sample is asked, each for itself, before the golden section reads any: the order
  // does not change them.
  std::vector<double> values(kEnvelopeSamples + 1);
  const int first = sample >= 0 && sample <= kEnvelopeSamples ? sample : 0;
  for (int k = 0; k <= kEnvelopeSamples; ++k) {
    const int i = k == 0 ? first : (k <= first ? k - 1 : k);
    const std::optional<double> ratio = ratioAt(SampleOf(0, kQuarter, kEnvelopeSamples, i));
    // Over 1 or without an answer: the search's largest is at least this sample (or the
    // search has no answer), so the envelope fails.
    if (!ratio || *ratio > 1) {
      sample = i;
      return false;
    }
    values[i] = *ratio;
  }
  sample = LargestSample(values);
  bool failed = false;
  const Peak peak = GoldenAbout(
      [&](double beta) {
        const std::optional<double> ratio = ratioAt(beta);
        if (!ratio) failed = true;
        return ratio.value_or(0.0);
      },
      0, kQuarter, values, sample, kPeakWidth);
  return !failed && std::isfinite(peak.value) && peak.value <= 1;
}

std::optional<double> EnvelopeSample(const Section& section, const Materials& materials, double Nd,
                                     double ax, double ay, int i) {
  if (!(ax > 0 && ay > 0)) return std::nullopt;
  const double beta = SampleOf(0, kQuarter, kEnvelopeSamples, i);
  return EnvelopeRatioAt(ViewOf(section, ContourDirection(beta)), materials, Nd, ax, ay);
}

std::optional<EnvelopeResult> ApproximateEnvelopeUtilisation(const UniaxialCapacities& capacities,
                                                             double ax, double ay, double alpha) {
  if (!(ax > 0 && ay > 0) || !capacities.xx || !capacities.yy) return std::nullopt;
  const auto pointAt = [&](double t) {
    return t == kQuarter ? Moments{0, ay} : Moments{ax * std::cos(t), ay * std::sin(t)};
  };
  bool failed = false;
  const auto utilisation = [&](double t) {
    const std::optional<double> u = ApproximateUtilisation(pointAt(t), capacities, alpha);
    if (!u) failed = true;
    return u.value_or(0.0);
  };
  const Peak peak = MaximumOf(utilisation, 0, kQuarter, 24);
  if (failed) return std::nullopt;
  return EnvelopeResult{peak.value, pointAt(peak.at), {*capacities.xx, *capacities.yy}};
}

}  // namespace nbr
