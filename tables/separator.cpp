/*
 * Picks a table's column separator from its header line. A candidate used outside quotes is kept,
 * and a lone one wins at once. Several are ranked by parsing the line with each and counting the
 * distinct known columns it names. A shared top count yields a Portuguese message listing every
 * used candidate.
 */
#include "tables/separator.h"

#include <set>
#include <sstream>
#include <string>

#include "tables/csvrecords.h"

namespace tables {
namespace {

constexpr char kCandidates[] = {';', ',', '\t'};

std::string Shown(char separator) {
  return separator == '\t' ? std::string("tab") : "\"" + std::string(1, separator) + "\"";
}

bool UsedOutsideQuotes(std::string_view line, char separator) {
  bool quoted = false;
  for (const char c : line) {
    // Each double quote toggles the state, so a doubled quote inside a quoted field toggles twice
    // and stays quoted.
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted) return true;
  }
  return false;
}

// How many different input columns the line names when split at `separator`.
std::size_t KnownNames(std::string_view line, char separator,
                       const std::vector<InputColumn>& inputs) {
  std::istringstream in{std::string(line)};
  CsvReader reader(in, separator, line.size() + 1);
  const auto record = reader.next();
  // A set, so names resolving to the same known column count once.
  std::set<std::size_t> known;
  if (!record) return 0;
  for (const std::string& name : record->fields) {
    if (const auto column = KnownColumnOf(name, inputs)) known.insert(*column);
  }
  return known.size();
}

}  // namespace

std::variant<char, std::string> DetectSeparator(std::string_view headerLine,
                                                const std::vector<InputColumn>& inputs) {
  std::vector<char> used;
  for (const char candidate : kCandidates) {
    if (UsedOutsideQuotes(headerLine, candidate)) used.push_back(candidate);
  }
  if (used.empty()) return ';';
  if (used.size() == 1) return used.front();
  std::vector<char> best;
  std::size_t most = 0;
  for (const char candidate : used) {
    const std::size_t count = KnownNames(headerLine, candidate, inputs);
    // A higher count drops the earlier leaders and an equal one joins them. If ";" and "," each
    // name 5 columns, best holds both and the message follows.
    if (count > most) best.clear();
    if (count >= most) {
      most = count;
      best.push_back(candidate);
    }
  }
  if (best.size() == 1) return best.front();
  std::string listed;
  for (std::size_t i = 0; i < used.size(); ++i) {
    listed += (i == 0 ? "" : i + 1 == used.size() ? " e " : ", ") + Shown(used[i]);
  }
  return "a linha de cabeçalho tem " + listed +
         " e não diz qual separa as colunas: informe o separador com --sep";
}

}  // namespace tables
