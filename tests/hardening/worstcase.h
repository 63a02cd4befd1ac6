#pragma once

// The inputs that make a calculation longest: depths at and beyond 2^21 cm, where a
// float x no longer moves by 0.1, with a force so large that no scan stops early.

#include <array>
#include <string>

#include "calc/solvesection.h"

namespace worstcase {

struct Case {
  std::string name;
  modRun::SectionInputs inputs;
  modRun::Outcome outcome;
  std::array<int, 3> steps;  // per scan, as the guard ends them
};

// The window's fixed materials, b = 20 cm, As1 = 2 cm².
inline modRun::SectionInputs Section(float d, float dl, float Nd) {
  return {10.7f, 434.8f, 20.0f, d, dl, Nd, 2.0f};
}

inline constexpr float kTwoTo21 = 2097152.0f;

inline const Case kCases[] = {
    // The guard ends scan 2 at 2^21 cm; scan 3 starts beyond and takes one step.
    {"DepthJustBeyond",
     Section(2.1e6f, 5, 1e30f),
     modRun::Outcome::NoSolution,
     {5660140, 12413581, 1}},
    {"DepthThreeMillion",
     Section(3e6f, 5, 3e38f),
     modRun::Outcome::NoSolution,
     {7530270, 10543451, 1}},
    // Scan 1 alone climbs to 2^21 cm; scans 2 and 3 start beyond it.
    {"DepthTenMillion", Section(1e7f, 5, 3e38f), modRun::Outcome::NoSolution, {18073721, 1, 1}},
    // Scan 1 climbs to 2^21 cm; scan 2's first step overflows.
    {"DepthBeyondAnySection",
     Section(1e30f, 5, 1e30f),
     modRun::Outcome::CalculationFailure,
     {18073721, 0, 0}},
    // Scan 3 from d = 10^6 cm up to 2^21 cm: together the scans walk the whole range
    // from 0 to 2^21 cm, the longest walk a buildable section can take.
    {"CoverAlmostDepth",
     Section(1e6f, 999999, 3e38f),
     modRun::Outcome::NoSolution,
     {2668966, 6627539, 8777217}},
    // h/0.8 lies beyond the float range: scan 3's bound reads 0 and the scan is empty, as
    // it always has been (the overflow is not reported). No bars, and a width that keeps
    // the area and the moment within range.
    {"HeightBeyondFloatRange",
     {10.7f, 434.8f, 1e-40f, 3e38f, 0, 1e30f, 0},
     modRun::Outcome::NoSolution,
     {18073721, 1, 0}},
    // A negative depth once let scan 3 walk from -2^21 to 2^21 cm (36 million steps);
    // such a section cannot be built and is refused before any step.
    {"NegativeDepthRefused",
     Section(-kTwoTo21, 1e7f, 3e38f),
     modRun::Outcome::CalculationFailure,
     {0, 0, 0}},
};

// No input takes more steps than the walk from 0 to 2^21 cm (18,073,722 steps), with a
// margin for where a scan starts on the grid.
inline constexpr long long kMostSteps = 18'100'000;

}  // namespace worstcase
