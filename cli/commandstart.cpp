/*
 * Starts every command in the same way. StartCommand parses the arguments against the command's
 * shape and picks the number format from --locale. It then answers --help and checks the
 * positionals, the required options, the separator and --jobs. Each failure prints a usage message
 * and yields kExitBadInput, and help yields kExitDone; otherwise the options and settings come
 * back as a CommandStart. The locale is read before help so that the help text can use its number
 * format.
 */
#include "cli/commandstart.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <thread>

#include "cli/clilocale.h"

namespace cli {
namespace {

// The separator as typed: one character, or "tab" ("\t" too) for a tab. It must not be
// part of a number or of a quoted cell, nor the decimal separator.
std::variant<char, std::string> SeparatorOf(const std::string& typed,
                                            const modRun::NumberFormat& format) {
  // Tab may be typed as the word, as backslash-t, or as a real tab character.
  if (typed == "tab" || typed == "\\t" || typed == "\t") return '\t';
  if (typed.size() != 1) {
    return "o separador deve ser um único caractere (ou tab), não \"" + typed + "\"";
  }
  const char c = typed.front();
  const unsigned char byte = static_cast<unsigned char>(c);
  // Letters, digits, spaces, quotes, signs and non-ASCII bytes could be read as part of a cell or
  // a number, so none of them may be the separator.
  if (std::isalnum(byte) || std::isspace(byte) || c == '"' || c == '+' || c == '-' ||
      byte >= 0x80) {
    return "o separador \"" + typed + "\" não serve: use ;, tab ou outro sinal";
  }
  // Under a locale whose decimal is ",", a "," separator is refused; the one-character text is
  // compared with format.decimal.
  if (typed == format.decimal) {
    return "o separador \"" + typed +
           "\" é o separador decimal desta localidade; escolha outro com --sep";
  }
  return c;
}

std::variant<unsigned, std::string> JobsOf(const std::string& typed) {
  unsigned jobs = 0;
  // from_chars takes no sign or spaces, and the whole text must be used. "4" gives 4, while "4x",
  // "-1", "0" and an overflowing number are refused.
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), jobs);
  constexpr unsigned kMostJobs = 256;
  if (error != std::errc{} || end != typed.data() + typed.size() || jobs < 1 || jobs > kMostJobs) {
    return "--jobs precisa de um número inteiro de 1 a " + std::to_string(kMostJobs) + ", não \"" +
           typed + "\"";
  }
  return jobs;
}

}  // namespace

// hardware_concurrency may return 0 when it cannot tell, so at least one job is used.
unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

int UsageError(const CommandIo& io, std::string_view command, const std::string& problem) {
  io.err << "talpex24-cli " << command << ": " << problem << "\nUse 'talpex24-cli " << command
         << " --help' para ver as opções.\n";
  return kExitBadInput;
}

std::variant<CommandStart, int> StartCommand(const std::vector<std::string>& args,
                                             const CommandShape& shape, const CommandIo& io) {
  const auto usage = [&](const std::string& problem) {
    return UsageError(io, shape.name, problem);
  };
  auto parsed = ParseOptions(args, shape.accepted);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return usage(*problem);
  CommandStart start;
  start.options = std::move(std::get<ParsedOptions>(parsed));
  const ParsedOptions& options = start.options;
  const auto localeFormat = NumberFormatFor(options.value("locale"));
  if (const auto* problem = std::get_if<std::string>(&localeFormat)) return usage(*problem);
  start.format = std::get<modRun::NumberFormat>(localeFormat);
  // Help is answered before the required options are checked, so --help alone succeeds.
  if (options.has("help")) {
    io.out << shape.help(start.format);
    return kExitDone;
  }
  if (options.positional.size() > shape.maxPositional) {
    // The first extra positional is named in the problem: with maxPositional 1, the second one is
    // quoted.
    return usage("argumento inesperado \"" + options.positional[shape.maxPositional] + "\"");
  }
  for (const std::string& required : shape.required) {
    if (!options.value(required)) return usage("falta --" + required);
  }
  // Only commands that accept --sep get a separator. The ";" default is checked too, and
  // separatorGiven records whether --sep was actually typed.
  if (shape.accepted.valued.count("sep")) {
    const auto separator = SeparatorOf(options.value("sep").value_or(";"), start.format);
    if (const auto* problem = std::get_if<std::string>(&separator)) return usage(*problem);
    start.separator = std::get<char>(separator);
    start.separatorGiven = options.value("sep").has_value();
  }
  start.jobs = DefaultJobs();
  if (const auto typed = options.value("jobs")) {
    const auto jobs = JobsOf(*typed);
    if (const auto* problem = std::get_if<std::string>(&jobs)) return usage(*problem);
    start.jobs = std::get<unsigned>(jobs);
  }
  return start;
}

}  // namespace cli
