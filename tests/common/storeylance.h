#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "building/building.h"

namespace testdata {

// A storey's lance as the building tests use it: C25, CA-50, class II cover, L 280,
// pinned both ways, under the given combinations.
inline building::Lance StoreyLance(std::size_t floor, double hx, double hy,
                                   std::vector<nbr::Combination> combinations) {
  building::Lance lance;
  lance.floor = floor;
  lance.L = 280;
  lance.input.column.hx = hx;
  lance.input.column.hy = hy;
  lance.input.column.environmentalClass = 2;
  lance.input.column.materials.fckMPa = 25;
  lance.input.column.materials.steel = "CA-50";
  lance.input.lex = 280;
  lance.input.ley = 280;
  lance.input.combinations = std::move(combinations);
  return lance;
}

}  // namespace testdata
