// teeltool extract ARCHIVE MEMBER OUT: writes one member of a data file of
// this computer to OUT, as the game would extract it.

#include <cstdio>
#include <cstdlib>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_blocks.h"
#include "game/media/archive/rar_extract.h"
#include "tools/teeltool/command.h"

namespace {

struct Lookup {
  const char* member;
  RarEntry entry;
  bool found = false;
  bool badVersion = false;
};

bool Find(void* context, const RarEntry& e) {
  Lookup& l = *static_cast<Lookup*>(context);
  l.entry = e;
  l.badVersion = e.unpVer < 13 || e.unpVer > 20;
  l.found = RarNamesMatch(l.member, e.name);
  return l.badVersion || l.found;
}

// Why an extraction failed, for the one error line.
std::string Diagnose(ArchiveSource& src, const std::string& archive, const std::string& member) {
  Lookup l;
  l.member = member.c_str();
  if (RarWalkEntries(src, Find, &l, nullptr) == RarWalkResult::kDamaged)
    return archive + " is not an archive or is damaged";
  if (l.badVersion)
    return l.entry.name + " in " + archive + " needs unpack version " +
           std::to_string(l.entry.unpVer) + " (13 to 20 are supported)";
  if (!l.found) return member + " is not in " + archive;
  if (RarIsDirectory(l.entry)) return member + " is a directory";
  if (l.entry.flags & kRarFileEncrypted) return member + " is encrypted";
  return member + " could not be unpacked (damaged data or an unknown method)";
}

int RunExtract(const teeltool::Args& args) {
  if (args.size() != 3) return teeltool::Fail("extract: give ARCHIVE MEMBER OUT");
  const std::string& archive = args[0];
  HostFileArchiveSource src(archive);
  if (!src.IsOpen()) return teeltool::Fail("extract: cannot open " + archive);
  uint32_t size = 0;
  uint8_t* data = RarExtract(src, args[1].c_str(), &size);
  if (!data) return teeltool::Fail("extract: " + Diagnose(src, archive, args[1]));
  bool written = teeltool::WriteHostFile(args[2], data, size);
  std::free(data);
  if (!written) return teeltool::Fail("extract: cannot write " + args[2]);
  std::printf("%s: %u bytes\n", args[2].c_str(), size);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("extract", "extract ARCHIVE MEMBER OUT", RunExtract);
