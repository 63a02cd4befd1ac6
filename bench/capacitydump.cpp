// Every bit of the oblique answers over seeded demands, in hexadecimal floating point, so
// that a change meant to make them cheaper can be shown to keep them: run it before and
// after and compare the two outputs byte for byte.
//
//   capacitydump > before.txt        (and after the change, cmp before.txt after.txt)
//   capacitydump 2000 toward         CapacityToward alone, for counting its evaluations
//                                    (valgrind --tool=callgrind)
//
// Rectangles with 4 to 20 bars, both stress diagrams, concretes C20 to C90, forces over
// the whole range and a little past it, moments of either sign and on the axes. For each
// demand: the whole plane CapacityToward finds (the path parameter, the forces of the
// concrete and of every row), the radial utilisation, the minimum-moment envelope and a
// short contour.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <variant>
#include <vector>

#include "nbr/analysis/oblique.h"

namespace {

// A small linear congruential generator: the same demands on every machine and library.
struct Seeded {
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  double Next() {  // in [0, 1)
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
  }
  double Between(double low, double high) { return low + (high - low) * Next(); }
  int Below(int count) { return static_cast<int>(Next() * count); }
};

void PrintPlane(const nbr::PlaneResistance& r) {
  std::printf(" p=%a N=%a M=%a Mx=%a My=%a c=%a,%a,%a", r.p, r.NRd, r.MRd, r.Mx, r.My,
              r.concrete.force, r.concrete.lever, r.concreteAcross);
  for (const nbr::RowState& row : r.rows) std::printf(" %a", row.force);
}

}  // namespace

int main(int argc, char** argv) {
  const int demands = argc > 1 ? std::atoi(argv[1]) : 6000;
  const bool towardAlone = argc > 2 && std::strcmp(argv[2], "toward") == 0;
  Seeded random;
  const double fcks[] = {20, 25, 30, 40, 50, 60, 70, 80, 90};
  const double fyks[] = {250, 500, 600};
  for (int k = 0; k < demands; ++k) {
    nbr::Section s;
    s.hx = std::round(random.Between(14, 120));
    s.hy = std::round(random.Between(14, 120));
    s.dl = random.Between(2.5, 6);
    do {
      s.layout = {2 + random.Below(5), 2 + random.Below(5)};
    } while (nbr::BarCount(s.layout) > 20);
    s.barArea = random.Between(0.5, 8);
    const nbr::StressBlock block =
        k % 2 == 0 ? nbr::StressBlock::Rectangular : nbr::StressBlock::ParabolaRectangle;
    const nbr::Materials m{nbr::ConcreteOfFck(fcks[random.Below(9)], 1.4),
                           nbr::SteelOfFyk(fyks[random.Below(3)], 1.15), block};
    const double steel = nbr::SteelAreaOf(s) * m.steel.fyd;
    const double squash = m.concrete.fcd * nbr::AreaOf(s) + steel;
    const double Nd = random.Between(-1.02 * steel, 0.85 * squash);
    const double scale = squash * std::max(s.hx, s.hy) / 8;
    const int axis = random.Below(10);  // one in ten on each axis
    nbr::Moments demand{axis == 1 ? 0 : random.Between(-scale, scale),
                        axis == 2 ? 0 : random.Between(-scale, scale)};
    const bool inclined = random.Below(4) == 0;
    std::printf("%d %gx%g %dx%d", k, s.hx, s.hy, s.layout.nx, s.layout.ny);
    const auto toward = nbr::CapacityToward(s, m, Nd, demand, inclined);
    if (const auto* plane = std::get_if<nbr::PlaneResistance>(&toward)) {
      PrintPlane(*plane);
    } else {
      const auto& outside = std::get<nbr::ForceOutsideRange>(toward);
      std::printf(" outside %a %a", outside.range.NRdMin, outside.range.NRdMax);
    }
    if (towardAlone) {
      std::printf("\n");
      continue;
    }
    const auto radial = nbr::RadialUtilisation(s, m, Nd, demand, inclined);
    std::printf(" u=%a", radial ? *radial : -1.0);
    if (k % 5 == 0) {
      const auto envelope =
          nbr::EnvelopeUtilisation(s, m, Nd, std::fabs(demand.x) + 1, std::fabs(demand.y) + 1);
      if (envelope)
        std::printf(" e=%a@%a,%a", envelope->utilisation, envelope->point.x, envelope->point.y);
    }
    if (k % 7 == 0) {
      for (const nbr::Moments& point : nbr::InteractionContour(s, m, Nd, 12)) {
        std::printf(" %a,%a", point.x, point.y);
      }
    }
    std::printf("\n");
  }
  return 0;
}
