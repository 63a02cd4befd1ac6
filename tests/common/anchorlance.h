#pragma once

#include <string>
#include <utility>

#include "detailing/pilardetail.h"

namespace testdata {

// The lance the detailing, drawing and sheet tests start from: 20 × 50, c 2,5, C30, CA-50,
// 6 φ16 (2 on each face of 20, 3 on each face of 50), φt 5 c/19, designed, floor to floor
// `height` (cm).
inline detailing::LanceDetailInput AnchorLance(std::string floor, double height) {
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
