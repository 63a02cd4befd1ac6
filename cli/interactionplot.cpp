/*
 * Renders an N–M interaction curve as SVG text through SvgWriter, on a fixed 960 by 700 canvas.
 * Axis ranges grow outward from zero to hold every curve point and the design point. NiceScaleFor
 * then rounds them, and two lambdas map kN and kN·cm to pixels. Drawing goes background, title,
 * grid and ticks, zero axes, frame, one polyline per domain, design marker, legend and caption, so
 * each later shape sits on top of the earlier ones.
 */
#include "cli/interactionplot.h"

#include <algorithm>

#include "calc/calculate.h"
#include "calc/formatpattern.h"
#include "calc/formatsignificant.h"
#include "cli/svgwriter.h"
#include "plot/nicescale.h"

namespace cli {
namespace {

using modRun::Domain;

// The plot area spans x 110 to 920 and y 60 to 510; the 190 pixels below it hold the tick labels,
// axis title, legend and caption.
constexpr double kWidth = 960;
constexpr double kHeight = 700;
constexpr double kLeft = 110;
constexpr double kRight = kWidth - 40;
constexpr double kTop = 60;
constexpr double kBottom = kHeight - 190;

// Colour-blind-safe, distinct in print too.
const char* ColourOf(Domain domain) {
  switch (domain) {
    case Domain::Two:
      return "#0072B2";
    case Domain::ThreeFour:
      return "#E69F00";
    case Domain::FourAFive:
      return "#009E73";
  }
  // Reached only for a value outside the enumerators the switch names.
  return "black";
}

const char* LegendOf(Domain domain) {
  switch (domain) {
    case Domain::Two:
      return "domínio 2";
    case Domain::ThreeFour:
      return "domínios 3 e 4";
    case Domain::FourAFive:
      return "domínios 4a e 5";
  }
  return "";
}

// Builds a fixed-decimal pattern from the scale's decimals: 2 gives "0.00" and 0 gives "0", so
// every tick on an axis shows the same number of places.
std::string TickLabel(double value, int decimals, const modRun::NumberFormat& format) {
  std::string pattern = "0";
  if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return modRun::FormatPattern(static_cast<float>(value), pattern, format);
}

}  // namespace

std::string InteractionPlotSvg(const std::vector<CurvePoint>& curve,
                               const std::optional<DesignPoint>& design,
                               const std::vector<std::string>& caption,
                               const modRun::NumberFormat& format) {
  // The ranges take in the origin and the design point, so both are always in view.
  double nLow = 0, nHigh = 0, mLow = 0, mHigh = 0;
  // Starting at zero, the bounds only widen; an empty curve with no design point leaves all four
  // at zero.
  for (const CurvePoint& p : curve) {
    nLow = std::min<double>(nLow, p.NRd);
    nHigh = std::max<double>(nHigh, p.NRd);
    mLow = std::min<double>(mLow, p.MRd);
    mHigh = std::max<double>(mHigh, p.MRd);
  }
  if (design) {
    nLow = std::min<double>(nLow, design->Nd);
    nHigh = std::max<double>(nHigh, design->Nd);
    mLow = std::min<double>(mLow, design->MRd);
    mHigh = std::max<double>(mHigh, design->MRd);
  }
  const plot::NiceScale nScale = plot::NiceScaleFor(nLow, nHigh, 8);
  const plot::NiceScale mScale = plot::NiceScaleFor(mLow, mHigh, 8);
  // Linear maps from data to pixels; py flips direction because SVG y grows downward. With N from
  // -500 to 1500, N = 0 lands at 110 + 500/2000 × 810 = 312.5; with M from 0 to 1000, M = 500
  // lands at 510 − 0.5 × 450 = 285.
  const auto px = [&](double N) {
    return kLeft + (N - nScale.low) / (nScale.high - nScale.low) * (kRight - kLeft);
  };
  const auto py = [&](double M) {
    return kBottom - (M - mScale.low) / (mScale.high - mScale.low) * (kBottom - kTop);
  };

  SvgWriter svg(kWidth, kHeight);
  svg.rect(0, 0, kWidth, kHeight, "white", {"none", 0, ""});
  svg.text(kWidth / 2, 34, "Curva de interação N–M da seção",
           {18, SvgWriter::Anchor::Middle, true, "black", 0});

  // Grid and ticks.
  const SvgWriter::Stroke grid{"#dddddd", 1, ""};
  const SvgWriter::TextStyle tickStyle{12, SvgWriter::Anchor::Middle, false, "#333333", 0};
  for (const double N : nScale.ticks) {
    svg.line(px(N), kTop, px(N), kBottom, grid);
    svg.line(px(N), kBottom, px(N), kBottom + 5, {"#444444", 1, ""});
    svg.text(px(N), kBottom + 20, TickLabel(N, nScale.decimals, format), tickStyle);
  }
  SvgWriter::TextStyle mTickStyle = tickStyle;
  mTickStyle.anchor = SvgWriter::Anchor::End;
  for (const double M : mScale.ticks) {
    svg.line(kLeft, py(M), kRight, py(M), grid);
    svg.line(kLeft - 5, py(M), kLeft, py(M), {"#444444", 1, ""});
    svg.text(kLeft - 9, py(M) + 4, TickLabel(M, mScale.decimals, format), mTickStyle);
  }
  // The axes through the origin, then the frame.
  const SvgWriter::Stroke axis{"#777777", 1.2, ""};
  // A zero axis is drawn only when zero lies strictly inside the range; at either end it would
  // fall on the frame.
  if (nScale.low < 0 && nScale.high > 0) svg.line(px(0), kTop, px(0), kBottom, axis);
  if (mScale.low < 0 && mScale.high > 0) svg.line(kLeft, py(0), kRight, py(0), axis);
  svg.rect(kLeft, kTop, kRight - kLeft, kBottom - kTop, "none", {"#444444", 1, ""});
  svg.text((kLeft + kRight) / 2, kBottom + 48, "NRd (kN)",
           {14, SvgWriter::Anchor::Middle, false, "black", 0});
  svg.text(32, (kTop + kBottom) / 2, "MRd (kN·cm)",
           {14, SvgWriter::Anchor::Middle, false, "black", -90});

  // One line per scan, in the order of the steps.
  for (const Domain domain : modRun::kAllDomains) {
    // Points keep the curve's order, filtered to one domain, so each polyline joins only its own
    // domain's steps.
    std::vector<std::pair<double, double>> points;
    for (const CurvePoint& p : curve) {
      if (p.domain == domain) points.emplace_back(px(p.NRd), py(p.MRd));
    }
    svg.polyline(points, {ColourOf(domain), 2.5, ""});
  }

  if (design) {
    const double x = px(design->Nd);
    const double y = py(design->MRd);
    const SvgWriter::Stroke guide{"#C00000", 1, "5 4"};
    svg.line(x, y, x, kBottom, guide);
    svg.line(kLeft, y, x, y, guide);
    svg.circle(x, y, 6, "#C00000", {"white", 1.5, ""});
    // Below the point and towards the middle lies the inside of the curve, which is
    // empty; above the point only when it sits on the bottom edge.
    const bool rightHalf = x > (kLeft + kRight) / 2;
    // The label goes 26 pixels below the point unless that passes 504 (kBottom − 6); a point at y
    // = 490 puts it above, at 476.
    const double labelY = y + 26 > kBottom - 6 ? y - 14 : y + 26;
    const SvgWriter::Anchor anchor = rightHalf ? SvgWriter::Anchor::End : SvgWriter::Anchor::Start;
    svg.text(rightHalf ? x - 10 : x + 10, labelY,
             "Nd = " + modRun::FormatSignificant(design->Nd, format) +
                 " kN; MRd = " + modRun::FormatMRd(design->MRd, format) + " kN·cm",
             {13, anchor, true, "#C00000", 0, true});
  }

  // Legend under the axis label.
  double legendX = kLeft;
  // The legend sits 84 pixels below the plot, at y = 594; each entry takes 190 pixels, and the
  // design marker's entry follows the last domain.
  const double legendY = kBottom + 84;
  for (const Domain domain : modRun::kAllDomains) {
    svg.line(legendX, legendY - 4, legendX + 30, legendY - 4, {ColourOf(domain), 4, ""});
    svg.text(legendX + 38, legendY, LegendOf(domain),
             {13, SvgWriter::Anchor::Start, false, "black", 0});
    legendX += 190;
  }
  if (design) {
    svg.circle(legendX + 15, legendY - 4, 6, "#C00000", {"white", 1.5, ""});
    svg.text(legendX + 38, legendY, "ponto de cálculo (Nd, MRd)",
             {13, SvgWriter::Anchor::Start, false, "black", 0});
  }
  // Caption lines start at y = 632, 20 pixels apart, left-aligned with the plot area.
  double captionY = kBottom + 122;
  for (const std::string& line : caption) {
    svg.text(kLeft, captionY, line, {13, SvgWriter::Anchor::Start, false, "#222222", 0});
    captionY += 20;
  }
  return svg.str();
}

}  // namespace cli
