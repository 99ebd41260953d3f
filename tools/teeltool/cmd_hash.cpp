// teeltool hash TEXT...: prints the name hash of each text, as given.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/media/hash/name_hash.h"
#include "tools/teeltool/command.h"

static int RunHash(const teeltool::Args& args) {
  CLI::App app{"print the name hash of each text, as given", "teeltool hash"};
  std::vector<std::string> texts;
  app.add_option("TEXT", texts, "the texts (after -- a text may begin with -)")->required();
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  for (const auto& text : texts) std::printf("%08x  %s\n", NameHash(text.c_str()), text.c_str());
  return 0;
}

TEELTOOL_COMMAND("hash", "hash TEXT...", RunHash);
