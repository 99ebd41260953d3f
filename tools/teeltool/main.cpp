// teeltool: one command for people who make or inspect the game's data
// (hashes, archives, blocks, pictures, fonts, courses).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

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

int Fail(const std::string& message) {
  std::fprintf(stderr, "teeltool: %s\n", message.c_str());
  return 1;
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

static void Usage() {
  std::fprintf(stderr, "usage: teeltool COMMAND ARGS...\n");
  for (const auto& c : teeltool::Commands()) std::fprintf(stderr, "  teeltool %s\n", c.usage);
}

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
    Usage();
    return argc < 2 ? 2 : 0;
  }
  for (const auto& c : teeltool::Commands()) {
    if (std::strcmp(c.name, argv[1]) == 0) {
      teeltool::Args args(argv + 2, argv + argc);
      return c.run(args);
    }
  }
  std::fprintf(stderr, "teeltool: unknown command \"%s\"\n", argv[1]);
  Usage();
  return 2;
}
