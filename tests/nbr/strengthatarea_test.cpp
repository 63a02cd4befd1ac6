// As,calc's cheaper proof: the envelope left at its first failing sample, and the strength
// parts asked from the one that failed the last area, answer as the whole search and the
// screen's parts do, on a seeded table of sections, forces, ellipses and bar areas.
#include "nbr/code/strengthatarea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "nbr/analysis/oblique.h"
#include "nbr/code/column.h"
#include "nbr/code/strengthscreen.h"

namespace {

// A fixed linear congruential sequence: the same cases on every run.
struct Seeded {
  std::uint64_t state;
  double Next(double low, double high) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return low + (high - low) * static_cast<double>(state >> 11) / 9007199254740992.0;
  }
};

struct Case {
  std::string name;
  nbr::PreparedColumn column;  // its section with a layout, d' and a bar area
  double ax = 0;               // the minimum envelope's semi-axes
  double ay = 0;
};

// Sections 20 … 80 cm a side with 2 × 2 … 4 × 4 bars, both diagrams, C25 … C90, Nd from
// 5 % to 95 % of the concrete's crushing force, moments up to 0,2·Nd·h, and ellipses scaled
// so that the envelope's utilisation falls on both sides of 1.
std::vector<Case> Cases(int count) {
  Seeded seeded{20261214};
  std::vector<Case> cases;
  for (int k = 0; k < count; ++k) {
    nbr::ColumnInput in;
    in.hx = 20 + 5 * static_cast<int>(seeded.Next(0, 13));
    in.hy = 20 + 5 * static_cast<int>(seeded.Next(0, 13));
    in.dl = 4;
    in.materials.fckMPa = k % 5 == 4 ? 90 : 25 + 5 * static_cast<int>(seeded.Next(0, 6));
    in.materials.steel = "CA-50";
    in.materials.diagram = k % 3 == 2 ? "parábola-retângulo" : "retangular";
    const double crushing = 0.85 * *in.materials.fckMPa / 14 * in.hx * in.hy;
    in.Nd = crushing * seeded.Next(0.05, 0.95);
    in.Mx = in.Nd * in.hx * seeded.Next(0, 0.2);
    in.My = in.Nd * in.hy * seeded.Next(0, 0.2);
    const auto prepared = nbr::PrepareColumn(in);
    if (!std::holds_alternative<nbr::PreparedColumn>(prepared)) continue;
    Case c{"case " + std::to_string(k), std::get<nbr::PreparedColumn>(prepared)};
    c.column.section.layout = {2 + static_cast<int>(seeded.Next(0, 3)),
                               2 + static_cast<int>(seeded.Next(0, 3))};
    c.column.section.dl = 4;
    c.column.section.barArea = seeded.Next(0, 5);
    const double scale = seeded.Next(0.2, 12);
    c.ax = scale * c.column.M1dMin;
    c.ay = scale * c.column.M1dMinY;
    cases.push_back(c);
  }
  return cases;
}

TEST(EnvelopeHolds, AnswersAsTheWholeSearchFromAnySample) {
  int held = 0;
  int failed = 0;
  for (const Case& c : Cases(150)) {
    const nbr::Section& section = c.column.section;
    const nbr::Materials& materials = c.column.materials;
    const double Nd = c.column.Nd;
    const auto whole = nbr::EnvelopeUtilisation(section, materials, Nd, c.ax, c.ay);
    const bool expected = whole && whole->utilisation <= 1;
    (expected ? held : failed) += 1;
    for (const int first : {-1, 0, 5, nbr::kEnvelopeSamples}) {
      int sample = first;
      EXPECT_EQ(nbr::EnvelopeHolds(section, materials, Nd, c.ax, c.ay, sample), expected)
          << c.name << ", first sample " << first;
      ASSERT_GE(sample, 0);
      ASSERT_LE(sample, nbr::kEnvelopeSamples);
      // The sample left is the one that failed, or the largest (the first of equals).
      const auto at = [&](int i) {
        return nbr::EnvelopeSample(section, materials, Nd, c.ax, c.ay, i);
      };
      const std::optional<double> left = at(sample);
      if (!left || *left > 1) continue;
      for (int i = 0; i <= nbr::kEnvelopeSamples; ++i) {
        const std::optional<double> u = at(i);
        ASSERT_TRUE(u) << c.name;
        EXPECT_TRUE(i < sample ? *u < *left : *u <= *left) << c.name << ", sample " << i;
      }
    }
  }
  // The table asks both answers many times.
  EXPECT_GT(held, 20);
  EXPECT_GT(failed, 20);
}

// The bisection's own use: areas falling from the bars' area, the memory carried from one
// to the next, each answer that of the screen's parts (ProvenFailure, then NRd,max and the
// whole envelope).
TEST(StrengthHoldsAt, AnswersAsTheScreenAndTheWholeEnvelopeAlongABisection) {
  int held = 0;
  int failed = 0;
  for (Case c : Cases(60)) {
    for (const bool both : {true, false}) {
      if (!both) c.column.My.reset();
      const nbr::StrengthScreen screen = nbr::ScreenOfSection(c.column);
      ASSERT_TRUE(nbr::SettlesStrength(screen)) << c.name;
      nbr::AreaMemory memory;
      nbr::Section probe = c.column.section;
      double low = 0;
      double high = probe.barArea;
      for (int step = 0; step < 8; ++step) {
        probe.barArea = step == 0 ? high : (low + high) / 2;
        nbr::StrengthScreen fresh = screen;
        const bool expected = !nbr::ProvenFailure(fresh, probe, c.column.materials) &&
                              nbr::HoldsBeyondScreen(screen, probe, c.column.materials);
        const bool answer = nbr::StrengthHoldsAt(screen, probe, c.column.materials, memory);
        EXPECT_EQ(answer, expected)
            << c.name << (both ? ", both" : ", x") << ", area " << probe.barArea;
        (expected ? held : failed) += 1;
        (expected ? high : low) = probe.barArea;
      }
    }
  }
  EXPECT_GT(held, 50);
  EXPECT_GT(failed, 50);
}

}  // namespace
