#include "cli/batchtable.h"

#include <algorithm>
#include <cctype>

#include "calc/calculate.h"
#include "calc/exactroot.h"
#include "calc/failuretext.h"
#include "calc/formatpattern.h"
#include "calc/parsesingle.h"
#include "calc/utilisation.h"
#include "cli/sectiontexts.h"
#include "cli/shortestnumber.h"

namespace cli {
namespace {

constexpr std::string_view kColumnNames[kColumnCount] = {"b",   "d",   "As1", "Nd",
                                                         "fcd", "fyd", "dl",  "Md"};
constexpr Column kRequired[] = {Column::b, Column::d, Column::As1, Column::Nd};

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string KnownColumns() {
  std::string list;
  for (const std::string_view name : kColumnNames) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

// The result columns after the echoed input: ro, MRdx, x, NRd, domain, status, and
// the optional ones.
std::size_t ResultWidth(const BatchHeader& header, const BatchSettings& settings) {
  return 6 + (header.at(Column::Md) ? 1 : 0) + (settings.exact ? 2 : 0);
}

// The input fields echoed at the header's width, followed by empty result cells.
std::vector<std::string> EchoRow(const BatchHeader& header, std::vector<std::string> fields,
                                 const BatchSettings& settings) {
  fields.resize(header.names.size());
  fields.resize(header.names.size() + ResultWidth(header, settings));
  return fields;
}

constexpr std::size_t kStatusOffset = 5;

}  // namespace

std::vector<std::string> SplitFields(std::string_view line, std::string_view separator) {
  std::vector<std::string> fields;
  while (true) {
    const std::size_t at = line.find(separator);
    if (at == std::string_view::npos) break;
    fields.emplace_back(line.substr(0, at));
    line.remove_prefix(at + separator.size());
  }
  fields.emplace_back(line);
  return fields;
}

std::string JoinFields(const std::vector<std::string>& fields, std::string_view separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    line += fields[i];
  }
  return line;
}

std::variant<BatchHeader, std::string> ParseHeader(const std::vector<std::string>& names) {
  BatchHeader header;
  header.names = names;
  for (std::size_t position = 0; position < names.size(); ++position) {
    const std::string_view name = Trimmed(names[position]);
    if (name.empty()) {
      return "column " + std::to_string(position + 1) + " of the header has no name";
    }
    const auto known = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                    [&](std::string_view k) { return SameName(k, name); });
    if (known == std::end(kColumnNames)) {
      return "unknown column \"" + std::string(name) + "\" (known: " + KnownColumns() + ")";
    }
    auto& slot = header.index[static_cast<std::size_t>(known - std::begin(kColumnNames))];
    if (slot) return "column \"" + std::string(*known) + "\" appears twice";
    slot = position;
  }
  for (const Column column : kRequired) {
    if (!header.at(column)) {
      return "missing required column \"" +
             std::string(kColumnNames[static_cast<std::size_t>(column)]) + "\"";
    }
  }
  return header;
}

std::vector<std::string> OutputHeader(const BatchHeader& header, const BatchSettings& settings) {
  std::vector<std::string> names = header.names;
  for (const char* name : {"ro", "MRdx", "x", "NRd", "domain", "status"}) names.push_back(name);
  if (header.at(Column::Md)) names.push_back("util");
  if (settings.exact) {
    names.push_back("x_exact");
    names.push_back("MRd_exact");
  }
  return names;
}

std::vector<std::string> ProcessRow(const BatchHeader& header,
                                    const std::vector<std::string>& fields,
                                    const BatchSettings& settings,
                                    const modRun::NumberFormat& format) {
  std::vector<std::string> row = EchoRow(header, fields, settings);
  const std::size_t results = header.names.size();
  std::string& status = row[results + kStatusOffset];
  if (fields.size() != header.names.size()) {
    // No punctuation: the status must never contain the column separator.
    status = "Linha com " + std::to_string(fields.size()) + " campos em vez de " +
             std::to_string(header.names.size());
    return row;
  }
  const auto field = [&](Column column) -> std::optional<std::string> {
    if (const auto at = header.at(column)) return fields[*at];
    return std::nullopt;
  };

  // A moment that is given but cannot be read makes the row bad input, as any field.
  std::optional<float> Md;
  if (const auto text = field(Column::Md); text && !Trimmed(*text).empty()) {
    const auto read = modRun::ReadSingle(*text, format);
    if (const auto* error = std::get_if<modRun::ParseError>(&read)) {
      status = "Md = \"" + *text + "\" " + std::string(modRun::ParseErrorText(*error));
      return row;
    }
    Md = std::get<float>(read);
  }

  const modRun::InputTexts texts =
      InputTextsOf({*field(Column::b), *field(Column::d), *field(Column::As1), *field(Column::Nd),
                    field(Column::fcd), field(Column::fyd), field(Column::dl)},
                   format);
  const auto outcome = modRun::Calculate(texts, format);
  if (const auto* failure = std::get_if<modRun::Failure>(&outcome)) {
    status = modRun::DescribeFailure(*failure, format);
    return row;
  }
  const modRun::Results& solved = std::get<modRun::Results>(outcome);
  const modRun::Solution& solution = solved.solution;
  std::size_t next = results;
  row[next++] = solved.Ro;
  row[next++] = solved.MRdx;
  row[next++] = FormatShortest(solution.stepX, format);
  row[next++] = FormatShortest(solution.state.NRd, format);
  row[next++] = std::string(modRun::DomainName(solution.domain));
  row[next++] = "ok";
  if (header.at(Column::Md)) {
    if (const auto util = Md ? modRun::Utilisation(*Md, solution.state.MRd) : std::nullopt) {
      row[next] = modRun::FormatPattern(*util, "0.#0", format);
    }
    ++next;
  }
  if (settings.exact) {
    if (const auto root = modRun::FindExactRoot(solution)) {
      row[next] = FormatShortest(root->x, format);
      row[next + 1] = FormatShortest(root->MRd, format);
    }
  }
  return row;
}

std::vector<std::string> TooLongRow(const BatchHeader& header, const BatchSettings& settings,
                                    std::size_t maxLength) {
  std::vector<std::string> row = EchoRow(header, {}, settings);
  row[header.names.size() + kStatusOffset] =
      "Linha com mais de " + std::to_string(maxLength) + " caracteres";
  return row;
}

}  // namespace cli
