#pragma once

// Lanes: several consecutive scan steps side by side, one step per lane. The arithmetic
// runs in double lanes and the stored quantities live in float lanes, so each lane rounds
// exactly as one scalar step does. A set of lanes is a few vectors of the processor's own
// width (four doubles with AVX2, two with SSE2, one plain double anywhere); every
// operation runs over all of them in turn, so that while one waits for a division the
// processor has the others' independent work at hand.
//
// Everything here is always inlined: the lanes are handed only between inlined functions,
// so they are compiled for the instructions of the path that uses them, and no real call
// ever passes a vector.

#include <cmath>
#include <cstdint>
#include <limits>

namespace modRun {

// Dividing by zero gives infinity or NaN rather than a trap, and a double beyond the
// float range stores as infinity: the scan finds its failures that way, after the fact.
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559);

// The processor's own vectors of `Native` doubles, as many floats, and the lane masks
// that comparing them gives. One lane is plain double, float and bool.
template <int Native>
struct NativeVector {
  using Double [[gnu::vector_size(Native * sizeof(double))]] = double;
  using Float [[gnu::vector_size(Native * sizeof(float))]] = float;
  // What comparing two Double vectors gives: all bits set in the lanes where it holds.
  using Mask [[gnu::vector_size(Native * sizeof(double))]] = std::int64_t;
  // The bit patterns of the floats.
  using Bits [[gnu::vector_size(Native * sizeof(float))]] = std::uint32_t;
};

template <>
struct NativeVector<1> {
  using Double = double;
  using Float = float;
  using Mask = bool;
  using Bits = std::uint32_t;
};

// `Vectors` vectors of `Native` lanes: Native · Vectors consecutive steps.
template <int Native, int Vectors>
struct LaneShape {
  static constexpr int kNative = Native;
  static constexpr int kVectors = Vectors;
  static constexpr int kWidth = Native * Vectors;
};

template <typename Shape, typename Vector>
struct LaneSet {
  Vector part[Shape::kVectors];

  [[gnu::always_inline]] auto Lane(int lane) const {
    if constexpr (Shape::kNative == 1) {
      return part[lane];
    } else {
      return part[lane / Shape::kNative][lane % Shape::kNative];
    }
  }
};

template <typename Shape>
using Floats = LaneSet<Shape, typename NativeVector<Shape::kNative>::Float>;

template <typename Shape>
using Masks = LaneSet<Shape, typename NativeVector<Shape::kNative>::Mask>;

template <typename Shape>
using FloatBits = LaneSet<Shape, typename NativeVector<Shape::kNative>::Bits>;

template <typename Shape>
struct Doubles : LaneSet<Shape, typename NativeVector<Shape::kNative>::Double> {
  // The same value in every lane.
  [[gnu::always_inline]] static Doubles Of(double value) {
    Doubles all;
    for (auto& vector : all.part) {
      if constexpr (Shape::kNative == 1) {
        vector = value;
      } else {
        for (int lane = 0; lane < Shape::kNative; ++lane) vector[lane] = value;
      }
    }
    return all;
  }

  [[gnu::always_inline]] Doubles& operator+=(const Doubles& b) {
    for (int i = 0; i < Shape::kVectors; ++i) this->part[i] += b.part[i];
    return *this;
  }
  [[gnu::always_inline]] Doubles& operator-=(const Doubles& b) {
    for (int i = 0; i < Shape::kVectors; ++i) this->part[i] -= b.part[i];
    return *this;
  }
  [[gnu::always_inline]] Doubles& operator*=(const Doubles& b) {
    for (int i = 0; i < Shape::kVectors; ++i) this->part[i] *= b.part[i];
    return *this;
  }
  [[gnu::always_inline]] Doubles& operator/=(const Doubles& b) {
    for (int i = 0; i < Shape::kVectors; ++i) this->part[i] /= b.part[i];
    return *this;
  }

  // Each lane with the same double, as a scalar formula would.
  [[gnu::always_inline]] Doubles& operator+=(double b) {
    for (auto& vector : this->part) vector += b;
    return *this;
  }
  [[gnu::always_inline]] Doubles& operator-=(double b) {
    for (auto& vector : this->part) vector -= b;
    return *this;
  }
  [[gnu::always_inline]] Doubles& operator*=(double b) {
    for (auto& vector : this->part) vector *= b;
    return *this;
  }
  [[gnu::always_inline]] Doubles& operator/=(double b) {
    for (auto& vector : this->part) vector /= b;
    return *this;
  }

  [[gnu::always_inline]] friend Doubles operator+(Doubles a, const Doubles& b) { return a += b; }
  [[gnu::always_inline]] friend Doubles operator-(Doubles a, const Doubles& b) { return a -= b; }
  [[gnu::always_inline]] friend Doubles operator*(Doubles a, const Doubles& b) { return a *= b; }
  [[gnu::always_inline]] friend Doubles operator/(Doubles a, const Doubles& b) { return a /= b; }
  [[gnu::always_inline]] friend Doubles operator+(Doubles a, double b) { return a += b; }
  [[gnu::always_inline]] friend Doubles operator-(Doubles a, double b) { return a -= b; }
  [[gnu::always_inline]] friend Doubles operator*(Doubles a, double b) { return a *= b; }
  [[gnu::always_inline]] friend Doubles operator/(Doubles a, double b) { return a /= b; }
  [[gnu::always_inline]] friend Doubles operator-(double a, const Doubles& b) { return Of(a) -= b; }
  [[gnu::always_inline]] friend Doubles operator*(double a, const Doubles& b) { return Of(a) *= b; }
  [[gnu::always_inline]] friend Doubles operator/(double a, const Doubles& b) { return Of(a) /= b; }

  [[gnu::always_inline]] friend Masks<Shape> operator<(const Doubles& a, const Doubles& b) {
    Masks<Shape> less;
    for (int i = 0; i < Shape::kVectors; ++i) less.part[i] = a.part[i] < b.part[i];
    return less;
  }
  [[gnu::always_inline]] friend Masks<Shape> operator==(const Doubles& a, const Doubles& b) {
    Masks<Shape> equal;
    for (int i = 0; i < Shape::kVectors; ++i) equal.part[i] = a.part[i] == b.part[i];
    return equal;
  }
};

// Lane by lane: ifTrue where the mask is set, ifFalse elsewhere.
template <typename Shape>
[[gnu::always_inline]] inline Doubles<Shape> Select(const Masks<Shape>& mask,
                                                    const Doubles<Shape>& ifTrue,
                                                    const Doubles<Shape>& ifFalse) {
  Doubles<Shape> chosen;
  for (int i = 0; i < Shape::kVectors; ++i) {
    chosen.part[i] = mask.part[i] ? ifTrue.part[i] : ifFalse.part[i];
  }
  return chosen;
}

template <typename Shape>
[[gnu::always_inline]] inline bool AllOf(const Masks<Shape>& mask) {
  auto all = mask.part[0];
  for (int i = 1; i < Shape::kVectors; ++i) all = all & mask.part[i];
  if constexpr (Shape::kNative == 1) {
    return all;
  } else {
    for (int lane = 0; lane < Shape::kNative; ++lane) {
      if (!all[lane]) return false;
    }
    return true;
  }
}

template <typename Shape>
[[gnu::always_inline]] inline bool AnyOf(const Masks<Shape>& mask) {
  auto any = mask.part[0];
  for (int i = 1; i < Shape::kVectors; ++i) any = any | mask.part[i];
  if constexpr (Shape::kNative == 1) {
    return any;
  } else {
    for (int lane = 0; lane < Shape::kNative; ++lane) {
      if (any[lane]) return true;
    }
    return false;
  }
}

// Whether every lane is finite. The lanes here are sums of a few stored floats: a double
// sum of finite floats cannot overflow, so the total is finite exactly when every lane is.
template <typename Shape>
[[gnu::always_inline]] inline bool AllFinite(const Doubles<Shape>& lanes) {
  auto total = lanes.part[0];
  for (int i = 1; i < Shape::kVectors; ++i) total += lanes.part[i];
  if constexpr (Shape::kNative == 1) {
    return std::isfinite(total);
  } else {
    double all = 0;
    for (int lane = 0; lane < Shape::kNative; ++lane) all += total[lane];
    return std::isfinite(all);
  }
}

template <int Native>
[[gnu::always_inline]] inline typename NativeVector<Native>::Double WidenVector(
    typename NativeVector<Native>::Float floats) {
  if constexpr (Native == 1) {
    return floats;
  } else {
    // Lane by lane: GCC 12 splits a whole-vector conversion of four floats in two.
    typename NativeVector<Native>::Double widened;
    for (int lane = 0; lane < Native; ++lane) widened[lane] = floats[lane];
    return widened;
  }
}

// The store of a float quantity: rounds once to nearest, and gives infinity beyond the
// float range as IEEE 754 conversion does.
template <int Native>
[[gnu::always_inline]] inline typename NativeVector<Native>::Float NarrowVector(
    typename NativeVector<Native>::Double doubles) {
  if constexpr (Native == 1) {
    return static_cast<float>(doubles);
  } else {
    return __builtin_convertvector(doubles, typename NativeVector<Native>::Float);
  }
}

template <typename Shape>
[[gnu::always_inline]] inline Doubles<Shape> Widen(const Floats<Shape>& floats) {
  Doubles<Shape> widened;
  for (int i = 0; i < Shape::kVectors; ++i) {
    widened.part[i] = WidenVector<Shape::kNative>(floats.part[i]);
  }
  return widened;
}

template <typename Shape>
[[gnu::always_inline]] inline Floats<Shape> Narrow(const Doubles<Shape>& doubles) {
  Floats<Shape> narrowed;
  for (int i = 0; i < Shape::kVectors; ++i) {
    narrowed.part[i] = NarrowVector<Shape::kNative>(doubles.part[i]);
  }
  return narrowed;
}

template <typename Shape>
[[gnu::always_inline]] inline Floats<Shape> LoadFloats(const float* from) {
  Floats<Shape> loaded;
  __builtin_memcpy(&loaded.part, from, sizeof loaded.part);
  return loaded;
}

}  // namespace modRun
