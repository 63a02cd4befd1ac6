// ParseSingle on arbitrary text. The first byte picks the locale; the rest is the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/parsesingle.h"
#include "fuzz/properties.h"
#include "fuzz/readback.h"

namespace {

using fuzzing::Require;

// The comma and point locales are mirror images: swapping the two characters in the
// text must swap the reading.
std::string SwapCommaAndPoint(std::string_view text) {
  std::string swapped(text);
  for (char& ch : swapped) {
    if (ch == ',') {
      ch = '.';
    } else if (ch == '.') {
      ch = ',';
    }
  }
  return swapped;
}

// Texts that C's strtof reads in full and that ParseSingle must read the same way
// under the point locale: digits, point, signs and exponent letters only.
bool IsPlainCNumber(std::string_view text) {
  if (text.empty()) return false;
  for (const char ch : text) {
    const bool allowed =
        (ch >= '0' && ch <= '9') || ch == '.' || ch == '+' || ch == '-' || ch == 'e' || ch == 'E';
    if (!allowed) return false;
  }
  const std::string copy(text);
  char* end = nullptr;
  std::strtof(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

void CheckAgainstStrtof(std::string_view text) {
  if (!IsPlainCNumber(text)) return;
  const std::optional<float> parsed = modRun::ParseSingle(text, fuzzing::PointFormat());
  const std::optional<float> expected = readback::NearestFloat(std::string(text));
  Require(parsed.has_value() == expected.has_value(), "accepts what strtof reads", text);
  if (parsed) {
    Require(*parsed == *expected && std::signbit(*parsed) == std::signbit(*expected),
            "reads the nearest float", text);
  }
}

bool SameResult(std::optional<float> a, std::optional<float> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (*a == *b && std::signbit(*a) == std::signbit(*b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const modRun::NumberFormat& format = fuzzing::FormatOfByte(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::optional<float> value = modRun::ParseSingle(text, format);
  if (value) {
    Require(std::isfinite(*value), "a reading is finite", text);
    fuzzing::RequireFormatsReadBack(*value, format);
  }

  const std::optional<float> comma = modRun::ParseSingle(text, fuzzing::CommaFormat());
  const std::optional<float> point =
      modRun::ParseSingle(SwapCommaAndPoint(text), fuzzing::PointFormat());
  Require(SameResult(comma, point), "comma and point locales mirror each other", text);

  // Without spaces or points, the French locale reads like the comma one.
  const bool hasSpaceOrPoint = text.find_first_of(" .") != std::string_view::npos ||
                               text.find("\u00A0") != std::string_view::npos ||
                               text.find("\u202F") != std::string_view::npos;
  if (!hasSpaceOrPoint) {
    Require(SameResult(modRun::ParseSingle(text, fuzzing::FrenchFormat()), comma),
            "French reads like comma without groups", text);
  }

  CheckAgainstStrtof(text);
  return 0;
}
