// talpex24-cli batch on an arbitrary table. The first byte picks the locale and the
// column separator ('c', 'p', 'f': pt_BR, C, fr_FR with ";"; upper case: with a tab);
// the rest is the table.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "cli/batchcommand.h"
#include "cli/commandio.h"
#include "fuzz/properties.h"

namespace {

using fuzzing::Require;

struct Setting {
  const char* locale;
  const char* separator;
};

Setting SettingOfByte(unsigned char byte) {
  static const char* const locales[] = {"pt_BR", "C", "fr_FR"};
  switch (byte) {
    case 'c':
    case 'C':
    case 'p':
    case 'P':
    case 'f':
    case 'F': {
      const std::string_view names = "cpf";
      const auto at = names.find(static_cast<char>(byte | 0x20));
      return {locales[at], byte >= 'a' ? ";" : "\t"};
    }
    default:
      return {locales[byte % 3], (byte / 3) % 2 == 0 ? ";" : "\t"};
  }
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

// "ok", or a sentence that says what was wrong.
bool IsKnownStatus(std::string_view status) { return status == "ok" || status.size() > 3; }

// A written table: one header, then rows as wide as the header, each with a status
// that is "ok" (with both results) or names what was wrong.
void RequireWellFormedTable(const std::string& out, std::string_view separator,
                            std::size_t inputLines) {
  Require(!out.empty() && out.back() == '\n', "the table ends with a line end");
  const std::vector<std::string> lines =
      Split(std::string_view(out).substr(0, out.size() - 1), "\n");
  Require(lines.size() <= inputLines, "no more rows than lines read");
  const std::vector<std::string> header = Split(lines.front(), separator);
  std::size_t status = 0;
  while (status < header.size() && header[status] != "status") ++status;
  Require(status < header.size() && status >= 5, "the header has a status column");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> row = Split(lines[i], separator);
    Require(row.size() == header.size(), "every row as wide as the header", lines[i]);
    Require(IsKnownStatus(row[status]), "a known status", row[status]);
    if (row[status] == "ok") {
      Require(!row[status - 5].empty() && !row[status - 4].empty(), "ok rows have results",
              lines[i]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Setting setting = SettingOfByte(data[0]);
  const std::string table(reinterpret_cast<const char*>(data + 1), size - 1);

  std::istringstream in(table);
  std::ostringstream out;
  std::ostringstream err;
  const cli::CommandIo io{in, out, err, false};
  const int code = cli::RunBatch({"--locale", setting.locale, "--sep", setting.separator}, io);

  Require(code == cli::kExitDone || code == cli::kExitBadInput, "exit code 0 or 2");
  if (code == cli::kExitBadInput) {
    Require(err.str().rfind("talpex24-cli batch: ", 0) == 0, "bad input is explained", err.str());
    return 0;
  }
  std::size_t inputLines = 1;
  for (const char ch : table) inputLines += ch == '\n' ? 1 : 0;
  RequireWellFormedTable(out.str(), setting.separator, inputLines);
  return 0;
}
