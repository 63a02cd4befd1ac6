#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/material/concrete.h"
#include "nbr/member/member.h"

namespace memorial {

enum class Task { Check, Design };

// The method in a few sentences, each naming the items of NBR 6118:2014 it applies, and
// what the calculation leaves to the engineer.
std::vector<Block> MethodBlocks(Task task, nbr::StressBlock block,
                                const modRun::NumberFormat& format);

// The same for a column as a member: slenderness, αb and λ1, the second-order method, the
// situations and the minimum envelope.
std::vector<Block> MemberMethodBlocks(Task task, nbr::StressBlock block,
                                      nbr::SecondOrderMethod method,
                                      const modRun::NumberFormat& format);

}  // namespace memorial
