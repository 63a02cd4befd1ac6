#pragma once

namespace memorial {

// Points per centimetre on paper.
inline constexpr double kPointsPerCm = 72 / 2.54;

// The denominator N of the largest usual drawing scale 1:N (1, 2, 5, 10, 20, 25, 50,
// 100 … times a power of ten) at which a b × h section (cm) fits a box `width` × `height`
// points; 0 when none does (a box without room, or sizes that are not positive).
double DrawingScale(double b, double h, double width, double height);

}  // namespace memorial
