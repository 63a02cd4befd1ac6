#include "nbr/code/strengthscreen.h"

#include <algorithm>
#include <limits>

namespace nbr {
namespace {

// The envelope's samples asked by the screen, halving the quarter: a few, since a candidate
// that passes pays for them twice. Its ends on the axes are the walk's own screen.
static_assert(kEnvelopeSamples % 8 == 0, "the screen's samples halve the quarter three times");
constexpr int kEighth = kEnvelopeSamples / 8;
constexpr int kSampleOrder[] = {4 * kEighth, 2 * kEighth, 6 * kEighth, kEighth,
                                7 * kEighth, 3 * kEighth, 5 * kEighth};

constexpr double kNoAnswer = std::numeric_limits<double>::infinity();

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

std::optional<double> ProvenFailure(StrengthScreen& screen, const Section& section,
                                    const Materials& materials) {
  const auto sample = [&](int i) {
    return EnvelopeSample(section, materials, screen.Nd, screen.ellipse->first,
                          screen.ellipse->second, i);
  };
  if (screen.ellipse && screen.lastSample >= 0) {
    const std::optional<double> u = sample(screen.lastSample);
    if (Fails(u)) return u.value_or(kNoAnswer);
  }
  for (const Moments& demand : screen.demands) {
    const std::optional<double> u = RadialUtilisation(section, materials, screen.Nd, demand);
    if (Fails(u)) return u.value_or(kNoAnswer);
  }
  if (!screen.ellipse) return std::nullopt;
  for (const int i : kSampleOrder) {
    if (i == screen.lastSample) continue;
    const std::optional<double> u = sample(i);
    if (Fails(u)) {
      screen.lastSample = i;
      return u.value_or(kNoAnswer);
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

double LeastUtilisation(
    double least, std::vector<LeftCandidate> left,
    const std::function<std::optional<double>(const LeftCandidate&)>& utilisation) {
  std::stable_sort(left.begin(), left.end(), [](const LeftCandidate& a, const LeftCandidate& b) {
    return a.bound < b.bound;
  });
  for (const LeftCandidate& candidate : left) {
    if (!(candidate.bound < least)) break;
    if (const std::optional<double> u = utilisation(candidate)) least = std::min(least, *u);
  }
  return least;
}

}  // namespace nbr
