#pragma once

#include <optional>

#include "calc/fields.h"
#include "calc/sectionstate.h"

namespace modRun {

// The rules a section must meet before it is calculated: concrete and bars that can
// be built. Anything else would come out as a negative ratio or moment.
enum class BuildRule {
  MustBePositive,     // width and strengths
  MustNotBeNegative,  // cover and bar area
  MustExceedCover,    // the bottom bars lie below the top ones: d > d'
};

struct BuildProblem {
  Field field;
  float value;
  BuildRule rule;
  float limit = 0;  // d' for MustExceedCover
};

// The first rule the section breaks, in the order the fields are read; nullopt when
// it can be built.
std::optional<BuildProblem> FirstBuildProblem(const SectionInputs& in);

}  // namespace modRun
