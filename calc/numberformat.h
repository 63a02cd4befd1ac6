#pragma once

#include <string>

namespace modRun {

// The user's decimal and digit-group separators, as UTF-8 (some locales group with a
// multi-byte character, e.g. U+202F in French). Decided once at the edge and passed in.
struct NumberFormat {
  std::string decimal = ".";
  std::string group = ",";
};

}  // namespace modRun
