/*
 * Maps each Field to the matching member of SectionInputs through one template, so the mutable and
 * const overloads of of always agree on the member.
 */
#include "calc/sectionstate.h"

namespace modRun {
namespace {

template <typename Inputs>
auto& FieldOf(Inputs& in, Field field) {
  switch (field) {
    case Field::fcdMPa:
      return in.fcdMPa;
    case Field::fydMPa:
      return in.fydMPa;
    case Field::b:
      return in.b;
    case Field::d:
      return in.d;
    case Field::dl:
      return in.dl;
    case Field::Nd:
      return in.Nd;
    case Field::As1:
      return in.As1;
  }
  // Reached only for a value outside the seven listed cases; it falls back to b so that a
  // reference is still returned.
  return in.b;
}

}  // namespace

float& SectionInputs::of(Field field) { return FieldOf(*this, field); }

float SectionInputs::of(Field field) const { return FieldOf(*this, field); }

}  // namespace modRun
