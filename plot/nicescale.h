#pragma once

#include <string>
#include <vector>

#include "calc/numberformat.h"

namespace plot {

// An axis range widened to whole ticks of 1, 2 or 5 times a power of ten.
struct NiceScale {
  double low = 0;
  double high = 1;
  double step = 1;
  std::vector<double> ticks;
  // Decimals a tick label needs (0 for steps of 1 and above).
  int decimals = 0;
};

// About `targetTicks` ticks covering [low, high]; a degenerate range is widened.
NiceScale NiceScaleFor(double low, double high, int targetTicks = 6);

// A tick's label with the scale's decimals, in the user's notation.
std::string TickLabel(double value, int decimals, const modRun::NumberFormat& format);
// The width of the widest tick label at the font size `size`.
double WidestTickLabel(const NiceScale& scale, double size, const modRun::NumberFormat& format);

}  // namespace plot
