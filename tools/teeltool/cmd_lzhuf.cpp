// teeltool lzhuf pack IN OUT / lzhuf unpack IN OUT: LZHUF packing of host
// files, as course chunks and image lists are packed.

#include <cstdlib>
#include <string>
#include <vector>

#include "game/media/lzhuf/lzhuf.h"
#include "tools/teeltool/command.h"

namespace {

int RunLzhuf(const teeltool::Args& args) {
  if (args.size() != 3 || (args[0] != "pack" && args[0] != "unpack"))
    return teeltool::Fail("lzhuf: usage: lzhuf pack IN OUT | lzhuf unpack IN OUT");
  std::vector<unsigned char> in;
  if (!teeltool::ReadHostFile(args[1], &in)) return teeltool::Fail("lzhuf: cannot read " + args[1]);
  if (args[0] == "pack") {
    if (in.size() > UINT32_MAX) return teeltool::Fail("lzhuf: " + args[1] + " is larger than 4 GB");
    auto packed = LzhufPack(in.data(), in.size());
    if (!teeltool::WriteHostFile(args[2], packed.data(), packed.size()))
      return teeltool::Fail("lzhuf: cannot write " + args[2]);
    return 0;
  }
  uint32_t length = 0;
  uint8_t* out = LzhufUnpackMemory(in.data(), in.size(), &length);
  if (!out) return teeltool::Fail("lzhuf: " + args[1] + " is not valid LZHUF data (empty, or it ends early)");
  bool ok = teeltool::WriteHostFile(args[2], out, length);
  std::free(out);
  return ok ? 0 : teeltool::Fail("lzhuf: cannot write " + args[2]);
}

}  // namespace

TEELTOOL_COMMAND("lzhuf", "lzhuf pack IN OUT | lzhuf unpack IN OUT", RunLzhuf);
