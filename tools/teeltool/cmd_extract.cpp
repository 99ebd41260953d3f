// teeltool extract ARCHIVE MEMBER OUT: writes one member of a data file of
// this computer to OUT, as the game would extract it.

#include <cstdio>
#include <cstdlib>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_extract.h"
#include "tools/teeltool/command.h"

static int RunExtract(const teeltool::Args& args) {
  if (args.size() != 3) return teeltool::Fail("extract: give ARCHIVE MEMBER OUT");
  const std::string& archive = args[0];
  HostFileArchiveSource src(archive);
  if (!src.IsOpen()) return teeltool::Fail("extract: cannot open " + archive);
  uint32_t size = 0;
  uint8_t* data = RarExtract(src, args[1].c_str(), &size);
  if (!data)
    return teeltool::Fail("extract: " + args[1] + " is not in " + archive +
                          ", or the archive is damaged or of an unsupported version");
  bool written = teeltool::WriteHostFile(args[2], data, size);
  std::free(data);
  if (!written) return teeltool::Fail("extract: cannot write " + args[2]);
  std::printf("%s: %u bytes\n", args[2].c_str(), size);
  return 0;
}

TEELTOOL_COMMAND("extract", "extract ARCHIVE MEMBER OUT", RunExtract);
