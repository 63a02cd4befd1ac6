/*
 * Compares scan results field by field and stops at the first difference, returning a gtest
 * AssertionResult that names it. SameBits is the leaf check. SameState walks a SectionState as a
 * flat array of floats. SameSolution checks the outcome, step counts and last-step markers before
 * handing off to SameState. SameTrace runs SameState over each recorded step of a curve.
 */
#pragma once

// Bit-for-bit comparison of scan results: every float by its bit pattern, so that -0 and
// +0 or two different NaNs count as different. A failure names the first field that
// differs.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/solvesection.h"

namespace samesolution {

// The record's quantities in declaration order, as SectionState lists them.
inline constexpr std::array<const char*, 28> kQuantityNames = {
    "fcdMPa", "fydMPa", "b",   "d",   "dl",  "Nd",   "As1", "h",  "Ac", "As",
    "Ro",     "fcd",    "fyd", "eyd", "x0",  "xLim", "x",   "ec", "es", "esl",
    "ss",     "ssl",    "y",   "Rcc", "Rsc", "Rst",  "MRd", "NRd"};

inline std::string Hex(float value) {
  constexpr char kDigits[] = "0123456789abcdef";
  const auto bits = std::bit_cast<std::uint32_t>(value);
  std::string text = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) text += kDigits[(bits >> shift) & 0xF];
  return text;
}

inline testing::AssertionResult SameBits(const char* name, float a, float b) {
  if (std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << name << ": " << a << " (" << Hex(a) << ") vs " << b << " (" << Hex(b) << ")";
}

inline testing::AssertionResult SameState(const modRun::SectionState& a,
                                          const modRun::SectionState& b) {
  // The flat walk relies on SectionState being made only of floats in declaration order. The
  // static_assert ties this count to the names table, and bit_cast does not compile if the sizes
  // differ.
  constexpr std::size_t kCount = sizeof(modRun::SectionState) / sizeof(float);
  static_assert(kCount == kQuantityNames.size(), "every quantity has a name");
  const auto as = std::bit_cast<std::array<float, kCount>>(a);
  const auto bs = std::bit_cast<std::array<float, kCount>>(b);
  for (std::size_t i = 0; i < kCount; ++i) {
    // Returns at the first differing field, so any later differences are not reported.
    if (auto same = SameBits(kQuantityNames[i], as[i], bs[i]); !same) return same;
  }
  return testing::AssertionSuccess();
}

// Everything a caller can see of a Solution.
inline testing::AssertionResult SameSolution(const modRun::Solution& a, const modRun::Solution& b) {
  if (a.outcome != b.outcome) {
    return testing::AssertionFailure()
           << "outcome " << static_cast<int>(a.outcome) << " vs " << static_cast<int>(b.outcome);
  }
  // Step counts are checked before the state, and the message numbers scans from 1 rather than 0.
  for (int scan = 0; scan < 3; ++scan) {
    if (a.steps[scan] != b.steps[scan]) {
      return testing::AssertionFailure()
             << "steps of scan " << scan + 1 << ": " << a.steps[scan] << " vs " << b.steps[scan];
    }
  }
  if (a.domain != b.domain) return testing::AssertionFailure() << "domain";
  if (a.previousDomain != b.previousDomain) return testing::AssertionFailure() << "previousDomain";
  if (auto same = SameBits("stepX", a.stepX, b.stepX); !same) return same;
  if (auto same = SameBits("previousX", a.previousX, b.previousX); !same) return same;
  return SameState(a.state, b.state);
}

// One reported step of a curve.
struct TracedStep {
  modRun::SectionState state;
  modRun::Domain scan;
};

inline testing::AssertionResult SameTrace(const std::vector<TracedStep>& a,
                                          const std::vector<TracedStep>& b) {
  // Traces of different lengths fail before any step is compared.
  if (a.size() != b.size()) {
    return testing::AssertionFailure() << a.size() << " steps vs " << b.size();
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].scan != b[i].scan) return testing::AssertionFailure() << "step " << i << ": scan";
    if (auto same = SameState(a[i].state, b[i].state); !same) {
      // Adds the step index to the failing field's message, for example "x: … at step 5".
      return same << " at step " << i;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace samesolution
