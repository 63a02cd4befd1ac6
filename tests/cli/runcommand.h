#pragma once

#include <string>
#include <vector>

#include "cli/commandio.h"

namespace clitest {

struct Run {
  int code = -1;
  std::string out;
  std::string err;
};

using Command = int (*)(const std::vector<std::string>&, const cli::CommandIo&);

// Runs a command in-process with the given standard input.
Run RunIn(Command command, const std::vector<std::string>& args, const std::string& input = "");

// The output lines of a run, split at line feeds (no trailing empty line).
std::vector<std::string> Lines(const std::string& text);

// The records of a table the tool wrote, read back as the tool reads tables.
std::vector<std::vector<std::string>> Records(const std::string& text, char separator = ';');

// Runs the built talpex24-cli through the shell: `prefix` goes before the program
// (e.g. "LC_ALL=pt_BR.UTF-8"), `arguments` after it, as shell text.
Run RunTool(const std::string& prefix, const std::string& arguments);

// The standard output of a shell command (the PDF tools that read a memorial back).
std::string Shell(const std::string& command);

// A fresh file path under the test's temporary folder.
std::string TempPath(const std::string& name);

}  // namespace clitest
