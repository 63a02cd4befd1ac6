#pragma once

#include <functional>
#include <string>

#include "nbr/code/texts.h"
#include "nbr/member/directionresult.h"
#include "nbr/member/memberrefusal.h"

namespace nbr {

// Writes a number the way the reader expects it (the same formatter the section's texts
// take); the texts below never format numbers themselves.


// Portuguese texts for the user, naming the direction, the value and the limit.
std::string MemberRefusalText(const MemberRefusal& refusal, const NumberFormatter& number);

// The note for a direction whose minimum envelope carries a second order that its actual
// moments would not call for (35 < λ ≤ λ1); empty when there is nothing to say.
std::string EnvelopeNoteText(Axis direction, const DirectionResult& result,
                             const NumberFormatter& number);

}  // namespace nbr
