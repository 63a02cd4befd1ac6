#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace cli {

// Which long options a command takes: those with a value and plain switches.
struct OptionSpec {
  std::set<std::string> valued;
  std::set<std::string> switches;
  std::set<std::string> repeatable = {};  // valued options that may be given more than once
};

// A command line split into options and positional arguments.
struct ParsedOptions {
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> repeated;  // every value of a repeatable option

  std::optional<std::string> value(const std::string& name) const;
  std::vector<std::string> all(const std::string& name) const;
  bool has(const std::string& name) const { return switches.count(name) != 0; }
};

// Reads "--name value", "--name=value" and "--switch"; "--" ends the options. A value
// may start with a minus sign ("--nd -5"). Returns the problem, in Portuguese, on a misuse.
std::variant<ParsedOptions, std::string> ParseOptions(const std::vector<std::string>& args,
                                                      const OptionSpec& accepted);

}  // namespace cli
