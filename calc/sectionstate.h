#pragma once

#include <array>
#include <bit>
#include <cstddef>

#include "calc/fields.h"

namespace modRun {

// The seven inputs of a section, in the units of the window: MPa, cm, cm², kN.
struct SectionInputs {
  float fcdMPa = 0;
  float fydMPa = 0;
  float b = 0;
  float d = 0;
  float dl = 0;
  float Nd = 0;
  float As1 = 0;

  float& of(Field field);
  float of(Field field) const;
};

// Every working quantity of one calculation. The grid answer uses float, and each
// quantity is rounded once when stored; the exact-root search reuses the same
// formulas in double.
template <typename Real>
struct BasicSectionState {
  // inputs
  Real fcdMPa = 0, fydMPa = 0, b = 0, d = 0, dl = 0, Nd = 0, As1 = 0;
  // derived from the inputs
  Real h = 0, Ac = 0, As = 0, Ro = 0, fcd = 0, fyd = 0, eyd = 0;
  // the scan
  Real x0 = 0, xLim = 0, x = 0;
  Real ec = 0, es = 0, esl = 0, ss = 0, ssl = 0, y = 0;
  Real Rcc = 0, Rsc = 0, Rst = 0, MRd = 0, NRd = 0;
};

using SectionState = BasicSectionState<float>;

// The same record in another width, every quantity converted. The record holds nothing
// but quantities, so it converts as an array and a new quantity cannot be left out.
template <typename To, typename From>
BasicSectionState<To> ConvertState(const BasicSectionState<From>& from) {
  constexpr std::size_t kCount = sizeof(BasicSectionState<From>) / sizeof(From);
  static_assert(sizeof(BasicSectionState<From>) == kCount * sizeof(From));
  static_assert(sizeof(BasicSectionState<To>) == kCount * sizeof(To));
  const auto values = std::bit_cast<std::array<From, kCount>>(from);
  std::array<To, kCount> converted{};
  for (std::size_t i = 0; i < kCount; ++i) converted[i] = static_cast<To>(values[i]);
  return std::bit_cast<BasicSectionState<To>>(converted);
}

}  // namespace modRun
