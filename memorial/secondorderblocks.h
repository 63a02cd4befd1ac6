#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/column.h"
#include "nbr/member/membercheck.h"

namespace memorial {

// One direction's local second order, each formula written with its numbers: the
// slenderness λ, the first-order moments M1d,A and M1d,B (or M1d,C), e1, M1d,min, αb and
// λ1; then, when λ > λ1, ν and the method's 1/r or κ, M1d,A*, M2d and Md,tot; and the
// minimum envelope's semi-axis with its own second order. The numbers are the core's;
// the memorial only writes them into the formulas.
std::vector<Block> SecondOrderBlocks(nbr::Axis axis, const nbr::DirectionResult& direction,
                                     nbr::SecondOrderMethod method,
                                     const nbr::PreparedColumn& column, double Nd,
                                     const modRun::NumberFormat& format);

// The four situations: their moments, utilisation and whether they hold; the governing
// one in bold.
Table SituationsTable(const nbr::MemberResult& result, const modRun::NumberFormat& format);

}  // namespace memorial
