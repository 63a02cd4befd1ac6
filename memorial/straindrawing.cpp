/*
 * Draws the strain diagram of a section. The profile is the straight line through the first and
 * last marks, hatched from the zero-strain line: blue for shortening (positive) and orange for
 * lengthening (negative). Depth runs down the box; strain runs across a width of at most 160
 * points, which leaves room for a column of labels. Every mark, and the neutral axis when one is
 * given, is named in that column and joined to its place by a leader. Spread keeps those names
 * apart. The call returns the height used, or 0 when nothing can be drawn.
 */
#include "memorial/straindrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace memorial {
namespace {

constexpr double kLabelSize = 8;
constexpr double kHeadRoom = 20;   // the words over the diagram
constexpr double kLabelGap = 11;   // between the baselines of neighbouring labels
constexpr double kLeaderRun = 30;  // from the diagram to the column of labels
constexpr plot::Rgb kShortening{0x1F, 0x4E, 0x8C};
constexpr plot::Rgb kLengthening{0xC0, 0x60, 0x00};

struct Label {
  double y = 0;     // the depth it belongs to, in points
  double from = 0;  // where its leader starts
  std::string text;
  plot::Rgb colour;
  double baseline = 0;  // placed by Spread
};

// Moves the labels apart to at least kLabelGap, in depth order, and back up from the
// bottom when they pass it.
void Spread(std::vector<Label>& labels, double bottom) {
  // Both passes below need the labels in depth order.
  std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i].baseline = labels[i].y + 3;
    if (i > 0)
      labels[i].baseline = std::max(labels[i].baseline, labels[i - 1].baseline + kLabelGap);
  }
  // The backward pass lifts labels that ran past the bottom. With bottom 100 and depths 95 and 97,
  // the first pass gives baselines 98 and 109; this pass gives 100 and 89.
  for (std::size_t i = labels.size(); i-- > 0;) {
    const double limit = i + 1 < labels.size() ? labels[i + 1].baseline - kLabelGap : bottom;
    labels[i].baseline = std::min(labels[i].baseline, limit);
  }
}

}  // namespace

double DrawStrains(Sketch& sketch, const StrainFigure& f, plot::Point topLeft, double width,
                   double height, const TextWidth& measure) {
  // The line needs two marks, and a depth scale needs h > 0.
  if (f.marks.size() < 2 || !(f.h > 0)) return 0;
  double widest = 0;
  for (const StrainMark& mark : f.marks)
    widest = std::max(widest, measure(mark.label, kLabelSize, false));
  widest = std::max(widest, measure(f.neutralAxisLabel, kLabelSize, false));
  const double profileWidth = std::min(160.0, width - widest - kLeaderRun - 20);
  // Starting both bounds at 0 keeps the zero line inside the drawing. Marks of 0.002 and 0.0035
  // give a span of 0.0035 from 0.
  double shortest = 0, longest = 0;
  for (const StrainMark& mark : f.marks) {
    shortest = std::min(shortest, mark.strain);
    longest = std::max(longest, mark.strain);
  }
  const double span = longest - shortest;
  if (!(span > 0) || profileWidth <= 0) return 0;
  const double k = profileWidth / span;  // points per unit strain
  // This puts the most lengthened strain, or zero, 10 points in from the left.
  const double zeroX = topLeft.x + 10 - shortest * k;
  const double top = topLeft.y + kHeadRoom;
  const double depthScale = (height - kHeadRoom - 6) / f.h;
  const auto xOf = [&](double strain) { return zeroX + strain * k; };
  const auto yOf = [&](double depth) { return top + depth * depthScale; };
  const StrainMark& first = f.marks.front();
  const StrainMark& last = f.marks.back();
  // Only the first and last marks fix the line; any marks between them are labelled but not used
  // for it.
  const auto strainAt = [&](double depth) {
    return first.strain +
           (last.strain - first.strain) * (depth - first.depth) / (last.depth - first.depth);
  };

  if (shortest < 0) {
    sketch.text({zeroX - 4, topLeft.y + 9}, "alongamento", kLabelSize, plot::Anchor::End, false,
                kLengthening);
  }
  if (longest > 0) {
    sketch.text({zeroX + 4, topLeft.y + 9}, "encurtamento", kLabelSize, plot::Anchor::Start, false,
                kShortening);
  }
  // The plane hatched from the zero line, then its outline.
  constexpr double kHatchStep = 4;
  // A row every 4 points down to h, each one coloured by the sign of the strain at that depth.
  for (double y = 0; y <= f.h * depthScale + 1e-9; y += kHatchStep) {
    const double strain = strainAt(y / depthScale);
    sketch.line({zeroX, top + y}, {xOf(strain), top + y}, 0.5,
                strain >= 0 ? kShortening : kLengthening);
  }
  sketch.line({xOf(first.strain), yOf(first.depth)}, {xOf(last.strain), yOf(last.depth)}, 1.4,
              kInk);
  // Short rules close the profile at its two end depths.
  sketch.line({zeroX, yOf(first.depth)}, {xOf(first.strain), yOf(first.depth)}, 1, kInk);
  sketch.line({zeroX, yOf(last.depth)}, {xOf(last.strain), yOf(last.depth)}, 1, kInk);
  sketch.line({zeroX, top - 6}, {zeroX, yOf(f.h) + 6}, 1, kInk);

  // Every mark and the neutral axis labelled in one column, with leaders.
  const double column = topLeft.x + 10 + profileWidth + kLeaderRun;
  std::vector<Label> labels;
  for (const StrainMark& mark : f.marks)
    labels.push_back({yOf(mark.depth), xOf(mark.strain), mark.label, kInk});
  // The neutral axis is dashed across the whole diagram up to the label column.
  if (f.neutralAxis) {
    const double y = yOf(*f.neutralAxis);
    sketch.line({topLeft.x, y}, {column - 4, y}, 0.7, kFailureRed, {3, 2});
    labels.push_back({y, column - 4, f.neutralAxisLabel, kFailureRed});
  }
  // Labels may use the box down to its bottom edge.
  Spread(labels, topLeft.y + height);
  for (const Label& label : labels) {
    sketch.line({label.from, label.y}, {column - 3, label.baseline - 3}, 0.4, kRuleGrey);
    sketch.text({column, label.baseline}, label.text, kLabelSize, plot::Anchor::Start, false,
                label.colour);
  }
  // The dots are drawn last, so they sit over the hatch and the outline.
  for (const StrainMark& mark : f.marks) {
    sketch.circle({xOf(mark.strain), yOf(mark.depth)}, 1.8, kInk, {kInk, 0.5, {}});
  }
  return height;
}

}  // namespace memorial
