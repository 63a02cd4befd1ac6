// Prints how long SolveSection takes on the slowest inputs (worstcase.h). Use a
// Release build; the figures go in the README.

#include <chrono>
#include <cstdio>

#include "calc/solvesection.h"
#include "tests/hardening/worstcase.h"

int main() {
  double slowest = 0;
  for (const worstcase::Case& c : worstcase::kCases) {
    const auto start = std::chrono::steady_clock::now();
    const modRun::Solution s = modRun::SolveSection(c.inputs);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const long long steps = static_cast<long long>(s.steps[0]) + s.steps[1] + s.steps[2];
    std::printf("%-24s %10lld steps  %.3f s", c.name.c_str(), steps, took.count());
    if (steps > 0) std::printf("  %.1f ns/step", 1e9 * took.count() / static_cast<double>(steps));
    std::printf("\n");
    if (took.count() > slowest) slowest = took.count();
  }
  std::printf("slowest: %.3f s\n", slowest);
  return 0;
}
