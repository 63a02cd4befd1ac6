/*
 * Picks axis scales and their labels. NiceScaleFor widens a range to whole multiples of a 1-2-5
 * step, lists the ticks and the decimals their labels need; TickLabel formats a tick with those
 * decimals, and WidestTickLabel measures the widest one for layout.
 */
#include "plot/nicescale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/formatpattern.h"
#include "plot/textwidth.h"

namespace plot {
namespace {

// The 1-2-5 step nearest above a raw step.
double NiceStep(double raw) {
  // raw must be positive, which NiceScaleFor ensures. raw = 37 gives magnitude 10 and step 50; raw
  // = 0.3 gives magnitude 0.1 and step 0.5.
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= factor * magnitude * (1 + 1e-9)) return factor * magnitude;
  }
  return 10 * magnitude;
}

}  // namespace

NiceScale NiceScaleFor(double low, double high, int targetTicks) {
  if (low > high) std::swap(low, high);
  // Equal ends are padded by a tenth of |low|, at least 1, so 50..50 becomes 45..55.
  if (!(high > low)) {
    const double pad = std::max(1.0, std::fabs(low) * 0.1);
    low -= pad;
    high += pad;
  }
  NiceScale scale;
  // Example: 0..37 with 6 ticks gives a raw step of 6.17 and a step of 10, so the scale is 0..40
  // with ticks 0, 10, 20, 30, 40.
  scale.step = NiceStep((high - low) / std::max(1, targetTicks));
  const double first = std::floor(low / scale.step + 1e-9);
  const double last = std::ceil(high / scale.step - 1e-9);
  scale.low = first * scale.step;
  scale.high = last * scale.step;
  for (double i = first; i <= last; ++i) {
    const double tick = i * scale.step;
    // Keeps "-0" and 1e-13 leftovers out of the labels.
    scale.ticks.push_back(std::fabs(tick) < scale.step * 1e-9 ? 0.0 : tick);
  }
  // A step of 0.05 gives ceil(1.30) = 2 decimals.
  scale.decimals =
      scale.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(scale.step) - 1e-9));
  return scale;
}

std::string TickLabel(double value, int decimals, const modRun::NumberFormat& format) {
  std::string pattern = "0";
  if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return modRun::FormatPattern(static_cast<float>(value), pattern, format);
}

double WidestTickLabel(const NiceScale& scale, double size, const modRun::NumberFormat& format) {
  double widest = 0;
  for (const double tick : scale.ticks) {
    widest =
        std::max(widest, EstimatedTextWidth(TickLabel(tick, scale.decimals, format), size, false));
  }
  return widest;
}

}  // namespace plot
