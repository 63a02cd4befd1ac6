// talpex24-cli batch on an arbitrary table. The first byte picks the locale and the
// column separator ('c', 'p', 'f': pt_BR, C, fr_FR with ";"; upper case: with a tab;
// 'a': pt_BR with the separator found from the header line); the rest is the table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batchcommand.h"
#include "cli/commandio.h"
#include "fuzz/properties.h"
#include "tables/csvrecords.h"
#include "tables/utf8.h"

namespace {

using fuzzing::Require;

struct Setting {
  const char* locale;
  const char* separator;  // nullptr: found from the header line
};

Setting SettingOfByte(unsigned char byte) {
  static const char* const locales[] = {"pt_BR", "C", "fr_FR"};
  switch (byte) {
    case 'a':
      return {"pt_BR", nullptr};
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

// "ok", or a sentence that says what was wrong.
bool IsKnownStatus(std::string_view status) { return status == "ok" || status.size() > 3; }

// A written table: valid UTF-8, one header, then rows as wide as the header, each with a
// status that is "ok" (with both results) or says what was wrong.
void RequireWellFormedTable(const std::string& out, char separator, std::size_t inputLines) {
  Require(!out.empty() && out.back() == '\n', "the table ends with a line end");
  Require(tables::IsUtf8(out), "the output is UTF-8");
  std::istringstream in(out);
  tables::CsvReader reader(in, separator, out.size() + 1);
  std::vector<std::vector<std::string>> records;
  while (auto record = reader.next()) {
    Require(record->problem == tables::CsvRecord::Problem::None, "the output reads back");
    records.push_back(record->fields);
  }
  Require(records.size() <= inputLines, "no more rows than lines read");
  const std::vector<std::string>& header = records.front();
  // The results come after the table's own columns, which may have a "status" of their own.
  const auto statusAt = std::find(header.rbegin(), header.rend(), "status");
  Require(statusAt != header.rend(), "the header has a status column");
  const auto status = static_cast<std::size_t>(header.rend() - statusAt) - 1;
  Require(status >= 5, "the results come before the status");
  for (std::size_t i = 1; i < records.size(); ++i) {
    const std::vector<std::string>& row = records[i];
    Require(row.size() == header.size(), "every row as wide as the header");
    Require(IsKnownStatus(row[status]), "a known status", row[status]);
    if (row[status] == "ok") {
      Require(!row[status - 5].empty() && !row[status - 4].empty(), "ok rows have results");
    }
  }
}

// The separator a table was written with: the one that splits its header into the
// result columns the tool appends.
char FoundSeparator(const std::string& out) {
  const std::vector<std::string> results = {"ro", "MRdx", "x", "NRd", "domain", "status"};
  for (const char separator : {';', ',', '\t'}) {
    std::istringstream in(out);
    tables::CsvReader reader(in, separator, out.size() + 1);
    const auto header = reader.next();
    if (header && std::search(header->fields.begin(), header->fields.end(), results.begin(),
                              results.end()) != header->fields.end()) {
      return separator;
    }
  }
  Require(false, "the header splits into the result columns");
  return ';';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Setting setting = SettingOfByte(data[0]);
  const std::string table(reinterpret_cast<const char*>(data + 1), size - 1);

  const auto run = [&](const char* jobs, std::ostringstream& out, std::ostringstream& err) {
    std::istringstream in(table);
    const cli::CommandIo io{in, out, err, false};
    std::vector<std::string> args = {"--locale", setting.locale, "--jobs", jobs};
    if (setting.separator != nullptr) args.insert(args.end(), {"--sep", setting.separator});
    return cli::RunBatch(args, io);
  };
  std::ostringstream out, err, outTwo, errTwo;
  const int code = run("1", out, err);
  Require(run("2", outTwo, errTwo) == code && outTwo.str() == out.str(),
          "two jobs write the same bytes");

  Require(code == cli::kExitDone || code == cli::kExitBadInput, "exit code 0 or 2");
  if (code == cli::kExitBadInput) {
    Require(err.str().rfind("talpex24-cli batch: ", 0) == 0, "bad input is explained", err.str());
    return 0;
  }
  // CR LF counts twice: an upper bound is enough.
  std::size_t inputLines = 1;
  for (const char ch : table) inputLines += ch == '\n' || ch == '\r' ? 1 : 0;
  const char separator =
      setting.separator != nullptr ? setting.separator[0] : FoundSeparator(out.str());
  RequireWellFormedTable(out.str(), separator, inputLines);
  return 0;
}
