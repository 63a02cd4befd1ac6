#pragma once

#include <string>
#include <utility>

#include "detailing/pilardetail.h"

namespace testdata {

// A designed lance as the drawing sheets' tests and benchmark draw it: 20 × 50, c 2,5, C30,
// CA-50, 6 φ16 (2×3), φt 5 c/19, floor to floor `height` (cm).
inline detailing::LanceDetailInput SheetLance(std::string floor, double height) {
  detailing::LanceDetailInput l;
  l.floor = std::move(floor);
  l.L = height;
  l.hx = 20;
  l.hy = 50;
  l.cover = 2.5;
  l.fckMPa = 30;
  l.layout = {2, 3};
  l.phi = 16;
  l.stirrupPhi = 5;
  l.stirrupSpacing = 19;
  l.designed = true;
  return l;
}

}  // namespace testdata
