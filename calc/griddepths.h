#pragma once

// The depths of one batch of steps. The scan advances its depth one float addition at a
// time, x' = float(x + 0.1). Between two powers of two each such addition moves the
// float's bit pattern by the same amount, so the batch's depths are first predicted from
// the last move, and then every lane checks that its successor is exactly the float sum
// of its own depth and 0.1. Only where a check fails, near a power of two where the move
// changes, are the depths worked out one after the other. Either way each depth is the
// float sum of the one before, as in the scan; the prediction only spares the wait for
// each addition before starting the next.

#include <bit>
#include <cstdint>

#include "calc/lanes.h"

namespace modRun {

template <typename Shape>
struct BatchDepths {
  Floats<Shape> x;     // the depths of the batch's steps
  Floats<Shape> next;  // the depth after each: lane i holds x of lane i + 1, the last
                       // lane the depth that starts the next batch
  std::uint32_t move;  // how far the last addition moved the bit pattern
};

// The scan's advance from x.
[[gnu::always_inline]] inline float NextDepth(float x) {
  return static_cast<float>(double{x} + 0.1);
}

// Depths from x onwards, one addition after the other.
template <typename Shape>
[[gnu::always_inline]] inline BatchDepths<Shape> DepthsInTurn(float x) {
  float depths[Shape::kWidth];
  float nexts[Shape::kWidth];
  for (int lane = 0; lane < Shape::kWidth; ++lane) {
    depths[lane] = x;
    x = NextDepth(x);
    nexts[lane] = x;
  }
  const float last = depths[Shape::kWidth - 1];
  return {LoadFloats<Shape>(depths), LoadFloats<Shape>(nexts),
          std::bit_cast<std::uint32_t>(x) - std::bit_cast<std::uint32_t>(last)};
}

// Lane by lane, the bit pattern of x moved lane times by `move`. Depths are not negative,
// so their patterns grow with them; a pattern past the largest float only fails the check.
template <typename Shape>
[[gnu::always_inline]] inline FloatBits<Shape> PredictedBits(float x, std::uint32_t move) {
  const std::uint32_t start = std::bit_cast<std::uint32_t>(x);
  FloatBits<Shape> bits;
  for (int i = 0; i < Shape::kVectors; ++i) {
    if constexpr (Shape::kNative == 1) {
      bits.part[i] = start + static_cast<std::uint32_t>(i) * move;
    } else {
      typename NativeVector<Shape::kNative>::Bits lane;
      for (int j = 0; j < Shape::kNative; ++j) {
        lane[j] = static_cast<std::uint32_t>(i * Shape::kNative + j);
      }
      bits.part[i] = start + lane * move;
    }
  }
  return bits;
}

template <typename Shape>
[[gnu::always_inline]] inline FloatBits<Shape> MovedBy(FloatBits<Shape> bits, std::uint32_t move) {
  for (auto& vector : bits.part) vector += move;
  return bits;
}

template <typename Shape>
[[gnu::always_inline]] inline Floats<Shape> FloatsOf(const FloatBits<Shape>& bits) {
  Floats<Shape> floats;
  __builtin_memcpy(&floats.part, &bits.part, sizeof floats.part);
  return floats;
}

// The depths of the batch that starts at x, the last addition having moved the bit
// pattern by `move`.
template <typename Shape>
[[gnu::always_inline]] inline BatchDepths<Shape> DepthsFrom(float x, std::uint32_t move) {
  if constexpr (Shape::kNative == 1) {
    // Without vectors each check costs as much as the addition it spares.
    return DepthsInTurn<Shape>(x);
  } else {
    const FloatBits<Shape> bits = PredictedBits<Shape>(x, move);
    const Floats<Shape> predicted = FloatsOf(bits);
    const Floats<Shape> next = Narrow(Widen(predicted) + 0.1);
    // Lane i's sum must be lane i + 1's prediction; the last lane's sum must be the next
    // prediction too, so that the move holds for the next batch.
    if (AllOf(Widen(next) == Widen(FloatsOf(MovedBy(bits, move))))) {
      return {predicted, next, move};
    }
    return DepthsInTurn<Shape>(x);
  }
}

// The first depths of a scan that starts at 0, as scan 1 always does: 0, then each the
// float sum of the one before and 0.1. The sequence is the same for every section, so it
// is worked out once, one addition after the other, and read from here.
inline constexpr int kDepthsFromZero = 1024;
const float* DepthsFromZero();

// The depths of the batch whose first step is step `index` of its scan, the batch before
// having ended at x with the given move. `fromZero` is DepthsFromZero() for a scan that
// started at +0, else null.
template <typename Shape>
[[gnu::always_inline]] inline BatchDepths<Shape> DepthsOfStep(const float* fromZero, int index,
                                                              float x, std::uint32_t move) {
  constexpr int kWidth = Shape::kWidth;
  if (fromZero && index + kWidth < kDepthsFromZero) {
    const float* depths = fromZero + index;
    return {LoadFloats<Shape>(depths), LoadFloats<Shape>(depths + 1),
            std::bit_cast<std::uint32_t>(depths[kWidth]) -
                std::bit_cast<std::uint32_t>(depths[kWidth - 1])};
  }
  return DepthsFrom<Shape>(x, move);
}

}  // namespace modRun
