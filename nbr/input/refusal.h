#pragma once

#include <string>

namespace nbr {

// The inputs a refusal can name.
enum class Field {
  Hx,
  Hy,
  Dl,
  As1,
  Nd,
  Md,  // Mx
  My,
  Fck,
  Fcd,
  GammaC,
  Fyk,
  Fyd,
  GammaS,
  Steel,
  Diagram,
  Cover,
  Caa,
  Bars,
  Phi,
  Stirrup,
  Aggregate,
};

enum class RefusalReason {
  NotGiven,            // the concrete (Fck), the steel (Steel) or d' and the cover (Dl) left out
  NotFinite,           // not a number, or infinite
  OutOfScale,          // no real column's size: |value| beyond limit, above or below
  NotPositive,         // zero or negative where only a positive value makes sense
  Negative,            // below zero (bar area)
  BelowOne,            // a partial factor below 1
  DepthNotBelowCover,  // d' at or past half the smaller side: the bars meet or cross
  CompressionOnly,     // Nd ≤ 0
  TooThin,             // smallest dimension below the limit
  TooSmallArea,        // Ac below the limit
  ConcreteAboveC90,
  SteelBeyondStrainLimit,  // εyd beyond 10 ‰: the bars could never yield
  UnknownName,             // steel grade or diagram not known; `name` holds it
  ConcreteGivenTwice,      // both fck and fcd
  SteelGivenTwice,         // more than one of grade, fyk and fyd
  WallLike,                // value the sides' ratio, limit 5 (14.4.2.4)
  BelowTwoBars,            // a face with fewer than two bars
  TooManyBars,             // a face with more than kMostBarsPerFace; value the most given
  NoCommercialBar,         // φ not among the commercial diameters; value φ
};

// Why a section or its materials cannot be calculated. `value` and `limit` are in the
// field's own units (cm, cm², kN, kN·cm, MPa).
struct Refusal {
  RefusalReason reason = RefusalReason::NotFinite;
  Field field = Field::Hy;
  double value = 0;
  double limit = 0;
  std::string name;
};

}  // namespace nbr
