#pragma once

// Several consecutive grid steps of one scan evaluated at once, one step per lane, with
// the formulas of EvaluateStep (scanstep.h): each assignment in double from the stored
// floats, left to right as written, rounded once to float when stored.
//
// Nothing is checked on the way; each lane's `witness` tells afterwards whether its step
// failed. After the buildable check and a prepared record, every division by zero or
// overflow that the checked step reports leaves an infinity or a NaN in a stored quantity
// of the lane: a quotient that is stored (ec, es, esl, StressOf's) by construction, and
// 0.43·h/x, the only quotient not stored, cannot divide by zero because x >= d > 0 in the
// scan that computes it. Such a value then reaches es, esl, MRd or NRd: StressOf turns
// any strain from eyd up, infinity and NaN included, into fyd, so es and esl must be
// looked at themselves; ec only feeds esl; y, Rcc, Rsc, Rst and the stresses reach NRd
// through products and sums, which keep an infinity or a NaN (times zero it is NaN); MRd
// feeds nothing. The witness es + esl + MRd + NRd is therefore finite exactly when the
// checked step would not have failed (four finite floats cannot overflow a double sum).

#include "calc/domain.h"
#include "calc/lanes.h"
#include "calc/sectionstate.h"

namespace modRun {

// The section's values that every step reads, in double. Where every step's formula
// starts with the same product (0.85·fcd·b·y, 2·As1·ssl, h/2.0 − dl), it is computed
// here once in the same order, so it is the same double.
struct StepConstants {
  double d, dl, h, fyd, eyd;
  double concrete;  // 0.85·fcd·b
  double twoAs1;    // 2·As1
  double halfH;     // h/2.0
  double arm;       // h/2.0 − dl, lever arm of the bars
  double pivot;     // 0.43·h

  explicit StepConstants(const SectionState& s)
      : d(s.d),
        dl(s.dl),
        h(s.h),
        fyd(s.fyd),
        eyd(s.eyd),
        concrete(0.85 * s.fcd * s.b),
        twoAs1(2 * double{s.As1}),
        halfH(s.h / 2.0),
        arm(s.h / 2.0 - s.dl),
        pivot(0.43 * s.h) {}
};

// The stored quantities of consecutive steps, one per lane. Quantities a scan does not set
// (ec before scan 3, es and ss in scan 1) are left unset and never read: clearing them
// for every batch would cost more than a step.
template <typename Shape>
struct StepBatch {
  Floats<Shape> ec, es, ss, esl, ssl, y, Rcc, Rsc, Rst, MRd, NRd;
  // Per lane, es + esl + MRd + NRd (es only where the scan sets it): finite exactly when
  // the step did not fail.
  Doubles<Shape> witness;
};

// Rounds a result to its float quantity and gives it back widened, as later formulas
// read it.
template <typename Shape>
[[gnu::always_inline]] inline Doubles<Shape> StoreLanes(const Doubles<Shape>& value,
                                                        Floats<Shape>& quantity) {
  // Vector by vector: GCC handles a whole set of float lanes as one wide value, with
  // needless shuffles.
  Doubles<Shape> stored;
  for (int i = 0; i < Shape::kVectors; ++i) {
    const auto narrowed = NarrowVector<Shape::kNative>(value.part[i]);
    quantity.part[i] = narrowed;
    stored.part[i] = WidenVector<Shape::kNative>(narrowed);
  }
  return stored;
}

// StressOf: e·fyd/eyd below eyd, fyd from eyd on. The division is left out where no lane
// needs it: long runs of steps have every strain past yield.
template <typename Shape>
[[gnu::always_inline]] inline Doubles<Shape> StressOfLanes(const Doubles<Shape>& e,
                                                           const StepConstants& k) {
  using D = Doubles<Shape>;
  if constexpr (Shape::kNative == 1) {
    // One lane per vector: each divides only when it must, as the scalar rule does.
    D stress;
    for (int i = 0; i < Shape::kVectors; ++i) {
      stress.part[i] = e.part[i] < k.eyd ? e.part[i] * k.fyd / k.eyd : k.fyd;
    }
    return stress;
  } else {
    const Masks<Shape> elastic = e < D::Of(k.eyd);
    if (!AnyOf(elastic)) return D::Of(k.fyd);
    return Select(elastic, e * k.fyd / k.eyd, D::Of(k.fyd));
  }
}

template <Domain scan, typename Shape>
[[gnu::always_inline]] inline void EvaluateBatch(const StepConstants& k,
                                                 const Floats<Shape>& depths,
                                                 StepBatch<Shape>& out) {
  using D = Doubles<Shape>;
  const D x = Widen(depths);
  D es, esl, ss;
  if constexpr (scan == Domain::Two) {
    // Bottom pair stretched 1 %.
    esl = StoreLanes((x - k.dl) / (k.d - x), out.esl);
  } else if constexpr (scan == Domain::ThreeFour) {
    // Top fibre shortened 0.35 %.
    es = StoreLanes(0.35 * (k.d - x) / x, out.es);
    ss = StoreLanes(StressOfLanes(es, k), out.ss);
    esl = StoreLanes(0.35 * (x - k.dl) / x, out.esl);
  } else {
    // Pivot of 0.2 % at 0.43·h for the top fibre and the top pair; the bottom pair keeps
    // the 0.35 % rule of the previous scan.
    const D ec = StoreLanes(0.2 / (1 - k.pivot / x), out.ec);
    es = StoreLanes(0.35 * (x - k.d) / x, out.es);
    ss = StoreLanes(StressOfLanes(es, k), out.ss);
    esl = StoreLanes(ec * (x - k.dl) / x, out.esl);
  }
  const D ssl = StoreLanes(StressOfLanes(esl, k), out.ssl);
  const D y = StoreLanes(0.8 * x, out.y);
  const D Rcc = StoreLanes(k.concrete * y, out.Rcc);
  const D Rsc = StoreLanes(k.twoAs1 * ssl, out.Rsc);
  D Rst;
  if constexpr (scan == Domain::Two) {
    Rst = StoreLanes(D::Of(k.twoAs1 * k.fyd), out.Rst);
  } else {
    Rst = StoreLanes(k.twoAs1 * ss, out.Rst);
  }
  D MRd, NRd;
  if constexpr (scan == Domain::FourAFive) {
    MRd = StoreLanes((Rsc - Rst) * k.arm + Rcc * (k.h - y) / 2, out.MRd);
    NRd = StoreLanes(Rcc + Rst + Rsc, out.NRd);
  } else {
    MRd = StoreLanes((Rst + Rsc) * k.arm + Rcc * (k.halfH - 0.4 * x), out.MRd);
    NRd = StoreLanes(Rcc - Rst + Rsc, out.NRd);
  }
  if constexpr (scan == Domain::Two) {
    out.witness = esl + MRd + NRd;
  } else {
    out.witness = es + esl + MRd + NRd;
  }
}

}  // namespace modRun
