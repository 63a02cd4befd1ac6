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

// The area the designed bars give beside the area the column takes, as every schedule
// sets them: "As,ef = 12,57 cm²; As,calc = 10,24 cm²".
std::string BarAreas(const nbr::DesignedBars& bars, const modRun::NumberFormat& format);

}  // namespace memorial
