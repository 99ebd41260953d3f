// teeltool's sub-command table. Each sub-command lives in its own
// cmd_<name>.cpp and registers itself with TEELTOOL_COMMAND; the libraries
// it needs are listed, one per line, in cmd_<name>.libs beside it.
#pragma once

#include <string>
#include <vector>

namespace teeltool {

using Args = std::vector<std::string>;
// Returns the process exit code. Errors print one clear line to stderr.
using CommandFn = int (*)(const Args& args);

struct Command {
  const char* name;
  const char* usage;
  CommandFn run;
};

bool RegisterCommand(const Command& c);
const std::vector<Command>& Commands();

// Prints "teeltool: <message>" to stderr and returns 1, for `return Fail(...)`.
int Fail(const std::string& message);

// Whole-file helpers for host files (the tool works on files of this
// computer, not of a device).
bool ReadHostFile(const std::string& path, std::vector<unsigned char>* out);
bool WriteHostFile(const std::string& path, const void* data, size_t size);

}  // namespace teeltool

#define TEELTOOL_CONCAT2(a, b) a##b
#define TEELTOOL_CONCAT(a, b) TEELTOOL_CONCAT2(a, b)
#define TEELTOOL_COMMAND(name, usage, fn) \
  static const bool TEELTOOL_CONCAT(teeltool_registered_, __LINE__) = \
      ::teeltool::RegisterCommand({name, usage, fn})
