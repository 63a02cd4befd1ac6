#include "nbr/code/strengthscreen.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <tuple>

#include "nbr/analysis/plasticbound.h"

namespace nbr {
namespace {

// The envelope's samples asked by the screen, halving the quarter: a few, since a candidate
// that passes pays for them twice. Its ends on the axes are the walk's own screen.
static_assert(kEnvelopeSamples % 8 == 0, "the screen's samples halve the quarter three times");
constexpr int kEighth = kEnvelopeSamples / 8;
constexpr int kSampleOrder[] = {4 * kEighth, 2 * kEighth, 6 * kEighth, kEighth,
                                7 * kEighth, 3 * kEighth, 5 * kEighth};

constexpr double kNoAnswer = std::numeric_limits<double>::infinity();
constexpr double kNoTurn = std::numeric_limits<double>::quiet_NaN();

// A part that fails: over 1, or without an answer.
bool Fails(const std::optional<double>& u) { return !u || *u > 1; }

}  // namespace

StrengthScreen ScreenOfSection(const PreparedColumn& column) {
  StrengthScreen screen;
  screen.Nd = column.Nd;
  if (!BothDirections(column)) {
    // max(|Mx|, M1d,min) over MRd,xx, and the radial utilisation toward (Md, 0) is the same
    // quotient of the same plane.
    screen.demands = {{column.MdDesign, 0}};
    return screen;
  }
  if (column.interaction != Interaction::Exact) return screen;
  screen.demands = {{column.Mx, *column.My}};
  screen.ellipse = std::pair{column.M1dMin, column.M1dMinY};
  return screen;
}

std::optional<Bound> ProvenFailure(StrengthScreen& screen, const Section& section,
                                   const Materials& materials) {
  // The plastic bound first: a few operations a bar against a search nested in a search.
  screen.turns.resize(screen.demands.size(), kNoTurn);
  for (std::size_t i = 0; i < screen.demands.size(); ++i) {
    if (const std::optional<double> u = ProvenRadialFailure(section, materials, screen.Nd,
                                                            screen.demands[i], screen.turns[i])) {
      return Bound{*u, false};
    }
  }
  const auto sample = [&](int i) {
    return EnvelopeSample(section, materials, screen.Nd, screen.ellipse->first,
                          screen.ellipse->second, i);
  };
  if (screen.ellipse && screen.lastSample >= 0) {
    const std::optional<double> u = sample(screen.lastSample);
    if (Fails(u)) return Bound{u.value_or(kNoAnswer), true};
  }
  for (const Moments& demand : screen.demands) {
    const std::optional<double> u = RadialUtilisation(section, materials, screen.Nd, demand);
    if (Fails(u)) return Bound{u.value_or(kNoAnswer), true};
  }
  if (!screen.ellipse) return std::nullopt;
  for (const int i : kSampleOrder) {
    if (i == screen.lastSample) continue;
    const std::optional<double> u = sample(i);
    if (Fails(u)) {
      screen.lastSample = i;
      return Bound{u.value_or(kNoAnswer), true};
    }
  }
  return std::nullopt;
}

bool HoldsBeyondScreen(const StrengthScreen& screen, const Section& section,
                       const Materials& materials) {
  if (!(screen.Nd <= RangeOf(ViewOf(section, {1, 0}), materials).NRdMax)) return false;
  if (!screen.ellipse) return true;
  const std::optional<EnvelopeResult> envelope = EnvelopeUtilisation(
      section, materials, screen.Nd, screen.ellipse->first, screen.ellipse->second);
  return envelope && envelope->utilisation <= 1;
}

double RadialPart(const StrengthScreen& screen, const Section& section,
                  const Materials& materials) {
  double part = 0;
  for (const Moments& demand : screen.demands) {
    const std::optional<double> u = RadialUtilisation(section, materials, screen.Nd, demand);
    part = std::max(part, u.value_or(kNoAnswer));
  }
  return part;
}

double LeastUtilisation(
    double least, std::vector<LeftCandidate> left,
    const std::function<std::optional<double>(const LeftCandidate&)>& utilisation,
    const std::function<double(const LeftCandidate&)>& part) {
  // Lowest bound first (the candidates' order among equal ones); a plastic bound is
  // raised to the check's own part before the whole check is paid for.
  using Entry = std::tuple<double, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  for (std::size_t i = 0; i < left.size(); ++i) queue.emplace(left[i].bound.value, i);
  while (!queue.empty()) {
    const auto [bound, i] = queue.top();
    if (!(bound < least)) break;
    queue.pop();
    LeftCandidate& candidate = left[i];
    if (!candidate.bound.checksOwn) {
      candidate.bound = {std::max(bound, part(candidate)), true};
      queue.emplace(candidate.bound.value, i);
      continue;
    }
    if (const std::optional<double> u = utilisation(candidate)) least = std::min(least, *u);
  }
  return least;
}

}  // namespace nbr
