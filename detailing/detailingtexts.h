#pragma once

#include <string>
#include <string_view>

#include "detailing/pilardetail.h"

namespace detailing {

// The bar list's words, in Portuguese: "longitudinal", "espera", "estribo", "grampo".
std::string_view KindName(BarKind kind);

// "N3"
std::string MarkName(int number);

// Why a lance has no bars, one sentence, numbers with a decimal comma.
std::string RefusalText(const DetailRefusal& refusal);

}  // namespace detailing
