/*
 * Sets up a section before its scans: PrepareSection derives the stored quantities and reports any
 * failure Checked recorded, then StartScan fixes one domain's x bounds.
 */
#include "calc/scansetup.h"

#include "calc/checkedarithmetic.h"

namespace modRun {

bool PrepareSection(SectionState& s) {
  Checked<float> c;
  // The order matters: Ac reads the stored float h, and Ro reads the stored As and Ac, not their
  // unrounded doubles.
  s.h = c.store(double{s.d} + s.dl);
  s.Ac = c.store(double{s.b} * s.h);
  s.As = c.store(4 * double{s.As1});
  s.Ro = c.store(c.div(100 * double{s.As}, s.Ac));
  s.fcd = c.store(double{s.fcdMPa} / 10);
  s.fyd = c.store(double{s.fydMPa} / 10);
  s.eyd = c.store(100 * double{s.fyd} / 21000);
  s.NRd = 0;
  s.MRd = 0;
  return !c.failed();
}

void StartScan(SectionState& s, Domain scan) {
  Checked<float> c;
  switch (scan) {
    case Domain::Two:
      s.x0 = 0;
      s.xLim = c.store(s.d / 3.85);
      break;
    case Domain::ThreeFour:
      s.x0 = c.store(s.d / 3.85);
      s.xLim = s.d;
      break;
    case Domain::FourAFive:
      s.x0 = s.d;
      s.xLim = c.store(s.h / 0.8);
      break;
  }
  s.x = s.x0;
}

}  // namespace modRun
