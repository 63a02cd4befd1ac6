// FormatPattern and FormatSignificant on every float: the first byte picks the locale,
// the next four are the float's bits.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calc/formatpattern.h"
#include "calc/formatsignificant.h"
#include "fuzz/properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  float value = 0;
  std::memcpy(&value, data + 1, sizeof value);
  const modRun::NumberFormat& format = fuzzing::FormatOfByte(data[0]);
  // Infinities and NaN have no reading to check, only no crash.
  modRun::FormatPattern(value, "0.#0", format);
  modRun::FormatSignificant(value, format);
  fuzzing::RequireFormatsReadBack(value, format);
  return 0;
}
