#include "cli/sectiontexts.h"

#include <utility>

#include "calc/parsesingle.h"
#include "cli/shortestnumber.h"

namespace cli {

modRun::InputTexts InputTextsOf(const SectionTexts& texts, const modRun::NumberFormat& format) {
  modRun::InputTexts input;
  input.fcdMPa = texts.fcd.value_or(FormatShortest(kDefaultFcdMPa, format));
  input.fydMPa = texts.fyd.value_or(FormatShortest(kDefaultFydMPa, format));
  input.b = texts.b;
  input.d = texts.d;
  input.dl = texts.dl.value_or(FormatShortest(kDefaultDl, format));
  input.Nd = texts.Nd;
  input.As1 = texts.As1;
  return input;
}

std::optional<std::string> FirstUnreadable(const modRun::InputTexts& texts,
                                           const modRun::NumberFormat& format) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"fcd", &texts.fcdMPa}, {"fyd", &texts.fydMPa}, {"b", &texts.b},     {"d", &texts.d},
      {"dl", &texts.dl},      {"Nd", &texts.Nd},      {"As1", &texts.As1},
  };
  for (const auto& [name, text] : fields) {
    if (!modRun::ParseSingle(*text, format)) return std::string(name) + " = \"" + *text + "\"";
  }
  return std::nullopt;
}

}  // namespace cli
