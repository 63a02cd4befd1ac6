/*
 * Splits a command's argument list into valued options, switches and positional arguments, checked
 * against an OptionSpec, and stops at the first misuse with a Portuguese message. ParseOptions
 * fills the ParsedOptions maps that value, all and has later read. A repeatable option keeps its
 * first value in values and every value, in order, in repeated.
 */
#include "cli/options.h"

namespace cli {

std::optional<std::string> ParsedOptions::value(const std::string& name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> ParsedOptions::all(const std::string& name) const {
  const auto found = repeated.find(name);
  if (found == repeated.end()) return {};
  return found->second;
}

std::variant<ParsedOptions, std::string> ParseOptions(const std::vector<std::string>& args,
                                                      const OptionSpec& accepted) {
  ParsedOptions parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument shorter than three characters or not led by "--" is not a long option, so "--"
    // itself and "-x" land here; once "--" has been seen, every argument is positional.
    if (optionsEnded || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      if (!optionsEnded && arg == "--") {
        optionsEnded = true;
        continue;
      }
      if (!optionsEnded && arg == "-h" && accepted.switches.count("help")) {
        parsed.switches.insert("help");
        continue;
      }
      // A lone "-" stays positional, and any other dash-led word is refused; a value taken after a
      // valued option never reaches this test, which is why "--nd -5" works.
      if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg != "-") {
        return "opção desconhecida " + arg;
      }
      parsed.positional.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // For "--gamma-f=1,4" equals is 9, so the length 9 - 2 = 7 takes "gamma-f"; without '=' the
    // npos length takes the rest of the argument.
    const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
    if (accepted.switches.count(name)) {
      if (equals != std::string::npos) return "a opção --" + name + " não leva valor";
      parsed.switches.insert(name);
      continue;
    }
    if (!accepted.valued.count(name)) return "opção desconhecida --" + name;
    const bool repeatable = accepted.repeatable.count(name) != 0;
    // A second use of a non-repeatable option is refused before its value is read.
    if (parsed.values.count(name) && !repeatable) {
      return "a opção --" + name + " foi dada duas vezes";
    }
    std::string given;
    if (equals != std::string::npos) {
      given = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      given = args[++i];
    } else {
      return "a opção --" + name + " precisa de um valor";
    }
    // emplace leaves an existing key alone, so values keeps the first of several values of a
    // repeatable option.
    parsed.values.emplace(name, given);
    if (repeatable) parsed.repeated[name].push_back(std::move(given));
  }
  return parsed;
}

}  // namespace cli
