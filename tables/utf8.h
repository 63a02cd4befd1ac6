#pragma once

#include <string>
#include <string_view>

namespace tables {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// The text with every ill-formed sequence replaced by U+FFFD, so what the tool writes
// is always valid UTF-8.
std::string ToValidUtf8(std::string_view text);

}  // namespace tables
