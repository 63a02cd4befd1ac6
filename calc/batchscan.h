#pragma once

// The three scans, evaluating several grid steps per batch (stepbatch.h). The depths stay
// the float sequence x, x + 0.1, ..., each rounded as it is stored; a batch evaluates the
// next few of them at once and keeps the steps the scan takes: up to the first whose
// NRd reaches Nd, whose next x is not below xLim, or whose next x no longer moves. A
// failure among the kept steps hands the scan over to the checked steps from the start
// of the batch. Everything here is inlined into one function per processor path
// (scanpath.cpp), so that it compiles for that path's instructions.

#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/buildable.h"
#include "calc/checkedsteps.h"
#include "calc/griddepths.h"
#include "calc/lanes.h"
#include "calc/scansetup.h"
#include "calc/solvesection.h"
#include "calc/stepbatch.h"

namespace modRun {

// Whether the first `kept` lanes are finite; the lanes after them may hold anything.
template <typename Shape>
[[gnu::always_inline]] inline bool KeptLanesFinite(const Doubles<Shape>& witness, int kept) {
  for (int lane = 0; lane < kept; ++lane) {
    if (!std::isfinite(witness.Lane(lane))) return false;
  }
  return true;
}

// Puts one lane's step into the record, as the step itself would have left it.
template <Domain scan, typename Shape>
[[gnu::always_inline]] inline void TakeLane(SectionState& s, const StepBatch<Shape>& b, int lane) {
  if constexpr (scan == Domain::FourAFive) s.ec = b.ec.Lane(lane);
  if constexpr (scan != Domain::Two) {
    s.es = b.es.Lane(lane);
    s.ss = b.ss.Lane(lane);
  }
  s.esl = b.esl.Lane(lane);
  s.ssl = b.ssl.Lane(lane);
  s.y = b.y.Lane(lane);
  s.Rcc = b.Rcc.Lane(lane);
  s.Rsc = b.Rsc.Lane(lane);
  s.Rst = b.Rst.Lane(lane);
  s.MRd = b.MRd.Lane(lane);
  s.NRd = b.NRd.Lane(lane);
}

// Records the first `kept` steps of a batch as taken: in the record, the step counts and
// the last two steps; with an observer, each step in turn.
template <Domain scan, typename Shape>
[[gnu::always_inline]] inline void TakeSteps(Solution& result, const StepBatch<Shape>& batch,
                                             const BatchDepths<Shape>& depths, int kept,
                                             const StepObserver& observer) {
  SectionState& s = result.state;
  if (observer) {
    for (int lane = 0; lane < kept; ++lane) {
      TakeLane<scan>(s, batch, lane);
      s.x = depths.x.Lane(lane);
      observer(s, scan);
    }
  } else {
    TakeLane<scan>(s, batch, kept - 1);
  }
  result.steps[static_cast<int>(scan)] += kept;
  if (kept >= 2) {
    result.previousDomain = scan;
    result.previousX = depths.x.Lane(kept - 2);
  } else {
    result.previousDomain = result.domain;
    result.previousX = result.stepX;
  }
  result.domain = scan;
  result.stepX = depths.x.Lane(kept - 1);
}

// Runs one scan from the record's x to its end; false when a step fails.
template <Domain scan, typename Shape>
[[gnu::always_inline]] inline bool ScanInBatches(Solution& result, const StepConstants& k,
                                                 bool stopAtNd, const StepObserver& observer) {
  constexpr int kWidth = Shape::kWidth;
  SectionState& s = result.state;
  const float Nd = s.Nd;
  const float xLim = s.xLim;
  if (!((!stopAtNd || s.NRd < Nd) && s.x < xLim)) return true;
  const float x0 = s.x;
  const float* fromZero = std::bit_cast<std::uint32_t>(x0) == 0 ? DepthsFromZero() : nullptr;
  int index = 0;  // of the batch's first step within the scan
  BatchDepths<Shape> depths = DepthsOfStep<Shape>(
      fromZero, index, x0,
      std::bit_cast<std::uint32_t>(NextDepth(x0)) - std::bit_cast<std::uint32_t>(x0));
  while (true) {
    // The next batch's depths first: their additions run while this batch's divisions do.
    const float last = depths.next.Lane(kWidth - 1);
    index += kWidth;
    const BatchDepths<Shape> following = DepthsOfStep<Shape>(fromZero, index, last, depths.move);
    StepBatch<Shape> batch;
    EvaluateBatch<scan>(k, depths.x, batch);

    // Most batches are taken whole and the scan goes on after them. The depths only grow,
    // and once a depth stops moving all after it are equal, so the last lane decides
    // for the bound and for the end of the float grid.
    if ((!stopAtNd || AllOf(Widen(batch.NRd) < Doubles<Shape>::Of(Nd))) && last < xLim &&
        last != depths.x.Lane(kWidth - 1) && AllFinite(batch.witness)) {
      TakeSteps<scan>(result, batch, depths, kWidth, observer);
      depths = following;
      continue;
    }

    // The scan ends in this batch, or a step failed: keep the steps up to the first after
    // which the scan stops (at Nd, at xLim, or where a float no longer moves by 0.1).
    int kept = 0;
    bool goesOn = true;
    while (goesOn && kept < kWidth) {
      const float next = depths.next.Lane(kept);
      goesOn =
          (!stopAtNd || batch.NRd.Lane(kept) < Nd) && next < xLim && next != depths.x.Lane(kept);
      ++kept;
    }
    if (!KeptLanesFinite(batch.witness, kept)) {
      s.x = depths.x.Lane(0);
      return ContinueScanChecked(result, scan, stopAtNd, observer);
    }
    TakeSteps<scan>(result, batch, depths, kept, observer);
    s.x = depths.next.Lane(kept - 1);
    if (!goesOn) break;
    index += kept - kWidth;
    depths = DepthsOfStep<Shape>(fromZero, index, s.x, depths.move);
  }
  return true;
}

template <typename Shape>
[[gnu::always_inline]] inline Solution RunScansInBatches(const SectionInputs& in, bool stopAtNd,
                                                         const StepObserver& observer) {
  Solution result;
  SectionState& s = result.state;
  s.fcdMPa = in.fcdMPa;
  s.fydMPa = in.fydMPa;
  s.b = in.b;
  s.d = in.d;
  s.dl = in.dl;
  s.Nd = in.Nd;
  s.As1 = in.As1;

  if (FirstBuildProblem(in) || !PrepareSection(s)) {
    result.outcome = Outcome::CalculationFailure;
    return result;
  }
  // Only compression is designed here; with Nd <= 0 no step could be meaningful.
  if (stopAtNd && !(s.Nd > 0)) {
    result.outcome = Outcome::NoSolution;
    return result;
  }

  const StepConstants k(s);
  for (const Domain scan : kAllDomains) {
    StartScan(s, scan);
    bool computed = true;
    switch (scan) {
      case Domain::Two:
        computed = ScanInBatches<Domain::Two, Shape>(result, k, stopAtNd, observer);
        break;
      case Domain::ThreeFour:
        computed = ScanInBatches<Domain::ThreeFour, Shape>(result, k, stopAtNd, observer);
        break;
      case Domain::FourAFive:
        computed = ScanInBatches<Domain::FourAFive, Shape>(result, k, stopAtNd, observer);
        break;
    }
    if (!computed) {
      result.outcome = Outcome::CalculationFailure;
      return result;
    }
    // Reaching Nd exactly counts as solved.
    if (stopAtNd && s.NRd >= s.Nd) {
      result.outcome = Outcome::Solved;
      return result;
    }
  }
  result.outcome = stopAtNd ? Outcome::NoSolution : Outcome::Solved;
  return result;
}

}  // namespace modRun
