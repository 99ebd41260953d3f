// teeltool: one command for people who make or inspect the game's data
// (hashes, archives, blocks, pictures, fonts, courses, shots and rounds).

#include <cstdio>
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "tools/teeltool/command.h"

namespace teeltool {

static std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

bool RegisterCommand(const Command& c) {
  Table().push_back(c);
  return true;
}

const std::vector<Command>& Commands() { return Table(); }

const Command* FindCommand(const std::string& name) {
  for (const auto& c : Table())
    if (name == c.name) return &c;
  return nullptr;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "teeltool: %s\n", message.c_str());
  return 1;
}

int UsageError(const CLI::App& app, const std::string& message) {
  // Apps are named "teeltool NAME"; the line names the command once.
  const std::string full = app.get_name();
  const std::string name = full.rfind("teeltool ", 0) == 0 ? full.substr(9) : full;
  std::fprintf(stderr, "teeltool: %s: %s (see `teeltool %s --help`)\n", name.c_str(), message.c_str(), name.c_str());
  return 2;
}

bool Parse(CLI::App& app, const Args& args, int* exitCode) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes the words last first
  try {
    app.parse(reversed);
    return true;
  } catch (const CLI::CallForHelp& e) {
    *exitCode = app.exit(e);  // the help of the app or of its chosen sub-command, on stdout
  } catch (const CLI::CallForAllHelp& e) {
    *exitCode = app.exit(e);
  } catch (const CLI::ParseError& e) {
    *exitCode = UsageError(app, e.what());
  }
  return false;
}

bool ReadHostFile(const std::string& path, std::vector<unsigned char>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteHostFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace teeltool

// One line per form of each command: a usage "a X | a Y" is shown as two.
static void ListCommands(std::FILE* out) {
  std::fprintf(out, "teeltool: makes and inspects the game's data\nusage: teeltool COMMAND ARGS...\n\ncommands:\n");
  for (const auto& c : teeltool::Commands()) {
    const std::string usage = c.usage, split = std::string(" | ") + c.name + " ";
    size_t from = 0;
    for (size_t at = usage.find(split); at != std::string::npos; at = usage.find(split, from)) {
      std::fprintf(out, "  teeltool %s\n", usage.substr(from, at - from).c_str());
      from = at + 3;
    }
    std::fprintf(out, "  teeltool %s\n", usage.substr(from).c_str());
  }
  std::fprintf(out,
               "\n`teeltool COMMAND --help` (or `teeltool help COMMAND`) shows a command's options;\n"
               "options may come before, between or after the other words.\n");
}

int main(int argc, char** argv) {
  if (argc < 2) {
    ListCommands(stderr);
    return 2;
  }
  const std::string word = argv[1];
  std::string name = word;
  teeltool::Args args(argv + 2, argv + argc);
  if (word == "--help" || word == "-h" || word == "help") {
    if (word != "help" || argc < 3) {
      ListCommands(stdout);
      return 0;
    }
    name = argv[2];
    args = {"--help"};
  }
  const teeltool::Command* c = teeltool::FindCommand(name);
  if (!c) {
    std::fprintf(stderr, "teeltool: unknown command \"%s\" (`teeltool help` lists the commands)\n", name.c_str());
    return 2;
  }
  return c->run(args);
}
