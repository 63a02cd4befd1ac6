#pragma once

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/input/refusal.h"
#include "nbr/member/membercolumn.h"

namespace memorial {

// The memorial's conclusion as one sentence, naming every rule that fails.
Paragraph CheckVerdict(const nbr::CheckResult& check, const modRun::NumberFormat& format);
Paragraph DesignVerdict(const nbr::DesignResult& design, const modRun::NumberFormat& format);
Paragraph RefusalVerdict(const nbr::Refusal& refusal, const modRun::NumberFormat& format);

// A member's, read from the outcomes of its check: every rule and every situation.
Paragraph MemberCheckVerdict(const nbr::MemberCheckResult& answer,
                             const modRun::NumberFormat& format);
Paragraph MemberDesignVerdict(const nbr::MemberDesignResult& design,
                              const modRun::NumberFormat& format);
Paragraph MemberRefusalVerdict(const nbr::MemberRefusal& refusal,
                               const modRun::NumberFormat& format);

// "6 φ 16 mm"
std::string BarsName(int count, double diameterMm, const modRun::NumberFormat& format);

}  // namespace memorial
