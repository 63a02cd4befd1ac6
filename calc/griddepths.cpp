/*
 * Fills once, on first call, the scan's depths from 0, each NextDepth of the one before, and
 * returns the table's start.
 */
#include "calc/griddepths.h"

#include <array>

namespace modRun {

const float* DepthsFromZero() {
  static const std::array<float, kDepthsFromZero> depths = [] {
    std::array<float, kDepthsFromZero> sequence{};
    for (int i = 1; i < kDepthsFromZero; ++i) sequence[i] = NextDepth(sequence[i - 1]);
    return sequence;
  }();
  return depths.data();
}

}  // namespace modRun
