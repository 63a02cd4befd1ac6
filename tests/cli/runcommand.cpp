/*
 * Runs the CLI's commands for tests and reads their output back, either as lines or as table
 * records. RunIn calls a command in-process, over in-memory streams, and keeps its return code and
 * both outputs. RunTool starts the built program through the shell. ReadPipe collects its standard
 * output, and standard error goes to a file under TempPath that is read once the program ends.
 * Records reads text with the same CSV reader the tool uses for its own tables.
 */
#include "tests/cli/runcommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tables/csvrecords.h"

namespace clitest {

Run RunIn(Command command, const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Run run;
  // The code is exactly what the command returns, and out and err are copied only after it
  // returns, so partial output is never seen.
  run.code = command(args, cli::CommandIo{in, out, err, false});
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::vector<std::string>> Records(const std::string& text, char separator) {
  std::istringstream stream(text);
  tables::CsvReader reader(stream, separator, text.size() + 1);
  std::vector<std::vector<std::string>> records;
  while (auto record = reader.next()) records.push_back(record->fields);
  return records;
}

std::string TempPath(const std::string& name) {
  // One folder per user: the tests of refused reads run again as nobody.
  const auto folder =
      std::filesystem::temp_directory_path() / ("talpex24_cli_tests-" + std::to_string(getuid()));
  std::filesystem::create_directories(folder);
  const auto path = folder / name;
  // Deleting any file left by an earlier run makes the path fresh, and removing a path that does
  // not exist is no error.
  std::filesystem::remove(path);
  return path.string();
}

namespace {

// Appends a shell command's standard output to `out`; its wait status, -1 if it could not
// start.
int ReadPipe(const std::string& command, std::string& out) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  // Reads until fread gives 0, at the end of the output or on an error; pclose then waits for the
  // shell and returns its wait status.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  return pclose(pipe);
}

}  // namespace

std::string Shell(const std::string& command) {
  std::string out;
  ReadPipe(command, out);
  return out;
}

Run RunTool(const std::string& prefix, const std::string& arguments) {
  // One file per test process: ctest runs the tests in parallel.
  const std::string errPath = TempPath("stderr-" + std::to_string(getpid()) + ".txt");
  // The program path and the error file are wrapped in single quotes, but `arguments` goes in as
  // raw shell text.
  const std::string command =
      prefix + " '" TALPEX24_CLI_PATH "' " + arguments + " 2>'" + errPath + "'";
  Run run;
  const int status = ReadPipe(command, run.out);
  // A shell that never started leaves code at -1 and err empty.
  if (status == -1) return run;
  // A program ended by a signal also reports -1, the same code as a failed start.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errPath);
  std::ostringstream text;
  text << err.rdbuf();
  run.err = text.str();
  return run;
}

}  // namespace clitest
