#include "calc/scanpath.h"

#include "calc/batchscan.h"

namespace modRun {
namespace {

// How many steps each path evaluates at once, chosen by measurement (bench/): enough
// vectors that the processor always has independent work while divisions finish, few
// enough that they stay mostly in registers.
using ScalarShape = LaneShape<1, 8>;
using Sse2Shape = LaneShape<2, 6>;
using Avx2Shape = LaneShape<4, 4>;

Solution RunScalar(const SectionInputs& in, bool stopAtNd, const StepObserver& observer) {
  return RunScansInBatches<ScalarShape>(in, stopAtNd, observer);
}

#if defined(__x86_64__)

// SSE2 is part of x86-64 itself.
bool HasSse2() { return true; }

bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

Solution RunSse2(const SectionInputs& in, bool stopAtNd, const StepObserver& observer) {
  return RunScansInBatches<Sse2Shape>(in, stopAtNd, observer);
}

[[gnu::target("avx2")]] Solution RunAvx2(const SectionInputs& in, bool stopAtNd,
                                         const StepObserver& observer) {
  return RunScansInBatches<Avx2Shape>(in, stopAtNd, observer);
}

#else

// Elsewhere only the scalar path runs.
bool HasSse2() { return false; }
bool HasAvx2() { return false; }

Solution RunSse2(const SectionInputs& in, bool stopAtNd, const StepObserver& observer) {
  return RunScalar(in, stopAtNd, observer);
}

Solution RunAvx2(const SectionInputs& in, bool stopAtNd, const StepObserver& observer) {
  return RunScalar(in, stopAtNd, observer);
}

#endif

}  // namespace

bool CanRun(ScanPath path) {
  switch (path) {
    case ScanPath::Scalar:
      return true;
    case ScanPath::Sse2:
      return HasSse2();
    case ScanPath::Avx2:
      return HasAvx2();
  }
  return false;
}

ScanPath FastestScanPath() {
  static const ScanPath fastest = CanRun(ScanPath::Avx2)   ? ScanPath::Avx2
                                  : CanRun(ScanPath::Sse2) ? ScanPath::Sse2
                                                           : ScanPath::Scalar;
  return fastest;
}

Solution RunScans(ScanPath path, const SectionInputs& inputs, bool stopAtNd,
                  const StepObserver& observer) {
  switch (path) {
    case ScanPath::Scalar:
      return RunScalar(inputs, stopAtNd, observer);
    case ScanPath::Sse2:
      return RunSse2(inputs, stopAtNd, observer);
    case ScanPath::Avx2:
      return RunAvx2(inputs, stopAtNd, observer);
  }
  return RunScalar(inputs, stopAtNd, observer);
}

}  // namespace modRun
