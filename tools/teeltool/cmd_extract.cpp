// teeltool extract ARCHIVE MEMBER OUT: writes one member of a data file of
// this computer to OUT, as the game would extract it.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_blocks.h"
#include "game/media/archive/rar_extract.h"
#include "tools/teeltool/command.h"

namespace {

// Lookup carries state through the entry walk in Diagnose. entry holds the last entry Find was
// given, which is the one that set badVersion or found.
struct Lookup {
  const char* member;
  RarEntry entry;
  bool found = false;
  bool badVersion = false;
};

// Find returns true at the first entry that is a match or has an unsupported unpack version. The
// version is tested first, so an entry with version 12 or 29 that comes before the member is what
// gets reported. For versions 13 through 20, only the name match decides.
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
  // The archive is walked a second time, only after RarExtract has failed, to choose one reason.
  // The checks run in order: damaged, then version, then absent, then directory, then encrypted.
  // Anything else falls to the generic message.
  if (RarWalkEntries(src, Find, &l, nullptr) == RarWalkResult::kDamaged)
    return archive + " is not an archive or is damaged";
  // Here l.entry may be an entry other than MEMBER, so the message uses that entry's own name.
  if (l.badVersion)
    return l.entry.name + " in " + archive + " needs unpack version " + std::to_string(l.entry.unpVer) +
           " (13 to 20 are supported)";
  if (!l.found) return member + " is not in " + archive;
  if (RarIsDirectory(l.entry)) return member + " is a directory";
  if (l.entry.flags & kRarFileEncrypted) return member + " is encrypted";
  return member + " could not be unpacked (damaged data or an unknown method)";
}

int RunExtract(const teeltool::Args& args) {
  CLI::App app{"write one member of a data file to a file, as the game would extract it", "teeltool extract"};
  std::string archive, member, out;
  app.add_option("ARCHIVE", archive, "the data file")->required();
  app.add_option("MEMBER", member, "the member's name in the data file")->required();
  app.add_option("OUT", out, "the file to write")->required();
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  HostFileArchiveSource src(archive);
  if (!src.IsOpen()) return teeltool::Fail("extract: cannot open " + archive);
  uint32_t size = 0;
  // The result is released with std::free below, whether or not the write succeeds. A null result
  // sends the same open source to Diagnose.
  uint8_t* data = RarExtract(src, member.c_str(), &size);
  if (!data) return teeltool::Fail("extract: " + Diagnose(src, archive, member));
  bool written = teeltool::WriteHostFile(out, data, size);
  std::free(data);
  if (!written) return teeltool::Fail("extract: cannot write " + out);
  std::printf("%s: %u bytes\n", out.c_str(), size);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("extract", "extract ARCHIVE MEMBER OUT", RunExtract);
