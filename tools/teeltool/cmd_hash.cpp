// teeltool hash TEXT...: prints the name hash of each text, as given.

#include <cstdio>

#include "game/media/hash/name_hash.h"
#include "tools/teeltool/command.h"

static int RunHash(const teeltool::Args& args) {
  if (args.empty()) return teeltool::Fail("hash: give at least one text");
  for (const auto& text : args) std::printf("%08x  %s\n", NameHash(text.c_str()), text.c_str());
  return 0;
}

TEELTOOL_COMMAND("hash", "hash TEXT...", RunHash);
