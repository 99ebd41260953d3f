// teeltool rar list ARCHIVE: the members of a data file with their unpack
// version, method, sizes and CRC-32, for people checking a data file.

#include <CLI/CLI.hpp>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_blocks.h"
#include "tools/teeltool/command.h"

namespace {

// Collect copies every entry it is given and returns false each time, so the vector gets all
// entries the walk reaches.
bool Collect(void* context, const RarEntry& e) {
  static_cast<std::vector<RarEntry>*>(context)->push_back(e);
  return false;
}

int RunRar(const teeltool::Args& args) {
  CLI::App app{"the members of a data file, for people checking one", "teeltool rar"};
  app.require_subcommand(1);
  std::string path;
  app.add_subcommand("list", "each member's unpack version, method, sizes, CRC-32 and name")
      ->add_option("ARCHIVE", path, "the data file")
      ->required();
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  HostFileArchiveSource src(path);
  if (!src.IsOpen()) return teeltool::Fail("rar: cannot open " + path);
  uint16_t mainFlags = 0;
  std::vector<RarEntry> entries;
  RarWalkResult r = RarWalkEntries(src, Collect, &entries, &mainFlags);
  // A damaged result after some entries were read is not fatal here. Those entries are still
  // listed, and the damage is reported after the table.
  if (entries.empty() && r == RarWalkResult::kDamaged)
    return teeltool::Fail("rar: " + path + " is not an archive or is damaged");
  // Kind: d directory, s continues the previous member (solid), - other.
  std::printf("k ver meth     packed   unpacked  crc32     name\n");
  for (const RarEntry& e : entries) {
    // The directory test takes precedence, so a directory that also carries the solid flag shows
    // as 'd'.
    char kind = RarIsDirectory(e) ? 'd' : (e.flags & kRarFileSolid) ? 's' : '-';
    // packSize and unpSize are printed through PRIu64 as 64-bit values.
    std::printf("%c %3u 0x%02x %10" PRIu64 " %10" PRIu64 "  %08x  %s\n", kind, e.unpVer, e.method, e.packSize,
                e.unpSize, e.crc, e.name.c_str());
  }
  std::printf("main header flags 0x%04x%s\n", mainFlags, (mainFlags & kRarMainSolid) ? " (solid)" : "");
  if (r == RarWalkResult::kDamaged) return teeltool::Fail("rar: " + path + " is damaged after the members listed");
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("rar", "rar list ARCHIVE", RunRar);
