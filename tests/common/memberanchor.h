#pragma once

// The member's worked anchor, typed once: C25, CA-50, hx 50, hy 20, d' 4 cm, le 280 cm both
// ways, Nd 1000 kN, no first-order moments. λx = 19,40 and λy = 48,50 > 35; by the
// approximate curvature M2d,y = 1849 and My,tot = 2100 + 1849 = 3949 kN·cm.

#include "nbr/member/membercolumn.h"

namespace testdata {

inline nbr::MemberColumnInput AnchorMember() {
  nbr::MemberColumnInput input;
  input.column.hx = 50;
  input.column.hy = 20;
  input.column.dl = 4;
  input.column.Nd = 1000;
  input.column.materials.fckMPa = 25;
  input.column.materials.steel = "CA-50";
  input.x.le = 280;
  input.y.le = 280;
  return input;
}

}  // namespace testdata
