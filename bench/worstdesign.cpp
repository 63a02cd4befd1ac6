// The slowest single design: a search over sections up to 200 × 200 cm and forces up to
// the most any bars can carry, each design timed in the CPU time of its thread (the
// machine is shared, so wall time would measure the others). Prints the slowest designs
// with the candidates they checked, the slowest twenty timed again as the best of three.
//
//   worstdesign            the whole grid (a few minutes)
//   worstdesign --smoke    a few sections, for the test that it still runs

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "nbr/code/design.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timed {
  nbr::ColumnInput input;
  double seconds = 0;
  int checked = 0;
  bool ok = false;
  bool refused = false;
};

Timed TimeDesign(const nbr::ColumnInput& in) {
  Timed timed{in};
  const double start = ThreadSeconds();
  const auto designed = nbr::Design(in);
  timed.seconds = ThreadSeconds() - start;
  if (const auto* result = std::get_if<nbr::DesignResult>(&designed)) {
    timed.checked = result->candidatesChecked;
    timed.ok = result->ok;
  } else {
    timed.refused = true;
  }
  return timed;
}

std::string Describe(const Timed& t) {
  char text[200];
  std::snprintf(text, sizeof text, "%3.0f x %3.0f  C%-3.0f Nd %8.0f  Mx %9.0f  My %9.0f  %4d %s",
                t.input.hx, t.input.hy, *t.input.materials.fckMPa, t.input.Nd, t.input.Mx,
                *t.input.My, t.checked, t.ok ? "ok" : "sem solução");
  return text;
}

struct Grid {
  std::vector<double> sides;
  std::vector<double> fck;
  std::vector<double> forces;  // parts of the most any bars can carry
  std::vector<double> ex;      // Mx = Nd·ex·hx
  std::vector<double> ey;      // My = Nd·ey·hy
};

Grid WholeGrid() {
  return {{20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 200},
          {25, 50, 90},
          {0.1, 0.3, 0.5, 0.7, 0.85, 0.95, 1.0},
          {0.0, 0.05, 0.15, 0.3},
          {0.02, 0.1, 0.3}};
}

Grid SmokeGrid() { return {{20, 200}, {25}, {0.5}, {0.1}, {0.1}}; }

}  // namespace

int main(int argc, char** argv) {
  const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
  const Grid grid = smoke ? SmokeGrid() : WholeGrid();
  std::vector<Timed> all;
  double total = 0;
  for (const double hx : grid.sides) {
    for (const double hy : grid.sides) {
      for (const double fck : grid.fck) {
        // The most any bars can carry: the concrete at 0,85·fcd and 4 % of the area at fyd.
        const double area = hx * hy;
        const double most = 0.85 * fck / 14 * area + 0.04 * area * 50 / 1.15;
        for (const double part : grid.forces) {
          for (const double ex : grid.ex) {
            for (const double ey : grid.ey) {
              nbr::ColumnInput in;
              in.hx = hx;
              in.hy = hy;
              in.environmentalClass = 2;
              in.materials.fckMPa = fck;
              in.materials.steel = "CA-50";
              in.Nd = std::round(part * most);
              in.Mx = std::round(in.Nd * ex * hx);
              in.My = std::round(in.Nd * ey * hy);
              Timed timed = TimeDesign(in);
              if (timed.refused) continue;
              total += timed.seconds;
              all.push_back(timed);
            }
          }
        }
      }
    }
  }
  if (all.empty()) return 1;
  const auto slower = [](const Timed& a, const Timed& b) { return a.seconds > b.seconds; };
  std::sort(all.begin(), all.end(), slower);
  std::printf("%zu designs, %.2f s CPU, %.3f ms a design on average\n", all.size(), total,
              1e3 * total / static_cast<double>(all.size()));
  // One timing can be held up (another thread on the core's twin, a page to fault in): the
  // slowest are timed again, each the best of three.
  all.resize(std::min<std::size_t>(20, all.size()));
  for (Timed& t : all) {
    for (int run = 0; run < 2; ++run) t.seconds = std::min(t.seconds, TimeDesign(t.input).seconds);
  }
  std::sort(all.begin(), all.end(), slower);
  std::printf("the slowest, best of three (CPU ms, section, loads kN and kN·cm, candidates):\n");
  for (std::size_t i = 0; i < std::min<std::size_t>(10, all.size()); ++i) {
    std::printf("%9.2f  %s\n", 1e3 * all[i].seconds, Describe(all[i]).c_str());
  }
  return 0;
}
