// teeltool's sub-command table. Each sub-command lives in its own
// cmd_<name>.cpp and registers itself with TEELTOOL_COMMAND; the libraries
// it needs are listed, one per line, in cmd_<name>.libs beside it. Every
// command reads its words with a CLI11 app through Parse, so options go
// anywhere on the line and `teeltool NAME --help` works for each.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace teeltool {

using Args = std::vector<std::string>;
// Returns the process exit code: 0 done, 1 the work failed, 2 the words
// were wrong. Errors print one clear line to stderr.
using CommandFn = int (*)(const Args& args);

struct Command {
  const char* name;
  const char* usage;
  CommandFn run;
};

bool RegisterCommand(const Command& c);
const std::vector<Command>& Commands();
// The command of that name, or null.
const Command* FindCommand(const std::string& name);

// Reads a command's words with its app (named "teeltool NAME"). True when
// the command goes on; false when it is done, with *exitCode 0 after the
// help was printed (--help) or 2 after one line saying what was wrong.
bool Parse(CLI::App& app, const Args& args, int* exitCode);

// Prints "teeltool: <message>" to stderr and returns 1, for `return Fail(...)`.
int Fail(const std::string& message);
// For words the app accepted but that do not go together: prints
// "teeltool: NAME: <message>" with where the help is, and returns 2.
int UsageError(const CLI::App& app, const std::string& message);

// Whole-file helpers for host files (the tool works on files of this
// computer, not of a device).
bool ReadHostFile(const std::string& path, std::vector<unsigned char>* out);
bool WriteHostFile(const std::string& path, const void* data, size_t size);

}  // namespace teeltool

#define TEELTOOL_CONCAT2(a, b) a##b
#define TEELTOOL_CONCAT(a, b) TEELTOOL_CONCAT2(a, b)
#define TEELTOOL_COMMAND(name, usage, fn) \
  static const bool TEELTOOL_CONCAT(teeltool_registered_, __LINE__) = ::teeltool::RegisterCommand({name, usage, fn})
