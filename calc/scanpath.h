#pragma once

#include "calc/solvesection.h"

namespace modRun {

// The ways the scan can run, one per processor instruction set. All give the same bits;
// they differ only in how many grid steps they evaluate at once.
enum class ScanPath {
  Scalar,  // one step at a time: any processor
  Sse2,    // two steps in 128-bit lanes: every x86-64 processor
  Avx2,    // four steps in 256-bit lanes: x86-64 processors that have AVX2
};

// Whether this build, on this processor, can take the path.
bool CanRun(ScanPath path);

// The widest path this processor runs.
ScanPath FastestScanPath();

// The three scans on a given path: stopping at Nd as SolveSection, or the whole curve
// with every step reported as TraceScans. The path must be one that CanRun.
Solution RunScans(ScanPath path, const SectionInputs& inputs, bool stopAtNd,
                  const StepObserver& observer);

}  // namespace modRun
