#include "calc/buildable.h"

namespace modRun {

std::optional<BuildProblem> FirstBuildProblem(const SectionInputs& in) {
  // Written as !(v > 0) so that a NaN, which no reading produces, is refused too.
  if (!(in.fcdMPa > 0)) return BuildProblem{Field::fcdMPa, in.fcdMPa, BuildRule::MustBePositive};
  if (!(in.fydMPa > 0)) return BuildProblem{Field::fydMPa, in.fydMPa, BuildRule::MustBePositive};
  if (!(in.b > 0)) return BuildProblem{Field::b, in.b, BuildRule::MustBePositive};
  if (!(in.dl >= 0)) return BuildProblem{Field::dl, in.dl, BuildRule::MustNotBeNegative};
  if (!(in.d > in.dl)) return BuildProblem{Field::d, in.d, BuildRule::MustExceedCover, in.dl};
  if (!(in.As1 >= 0)) return BuildProblem{Field::As1, in.As1, BuildRule::MustNotBeNegative};
  return std::nullopt;
}

}  // namespace modRun
