// teeltool lzhuf pack IN OUT / lzhuf unpack IN OUT: LZHUF packing of host
// files, as course chunks and image lists are packed.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/media/lzhuf/lzhuf.h"
#include "tools/teeltool/command.h"

namespace {

// Both subcommands bind the same IN and OUT variables, so one loop declares them. Since exactly
// one subcommand is required, code that runs past the pack branch is handling unpack.
int RunLzhuf(const teeltool::Args& args) {
  CLI::App app{"LZHUF packing of files, as course chunks and image lists are packed", "teeltool lzhuf"};
  app.require_subcommand(1);
  std::string inPath, outPath;
  CLI::App* pack = app.add_subcommand("pack", "pack IN into OUT");
  CLI::App* unpack = app.add_subcommand("unpack", "unpack IN into OUT");
  for (CLI::App* sub : {pack, unpack}) {
    sub->add_option("IN", inPath, "the file to read")->required();
    sub->add_option("OUT", outPath, "the file to write")->required();
  }
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  std::vector<unsigned char> in;
  if (!teeltool::ReadHostFile(inPath, &in)) return teeltool::Fail("lzhuf: cannot read " + inPath);
  if (pack->parsed()) {
    // Input larger than UINT32_MAX bytes is refused before LzhufPack is called.
    if (in.size() > UINT32_MAX) return teeltool::Fail("lzhuf: " + inPath + " is larger than 4 GB");
    auto packed = LzhufPack(in.data(), in.size());
    if (!teeltool::WriteHostFile(outPath, packed.data(), packed.size()))
      return teeltool::Fail("lzhuf: cannot write " + outPath);
    return 0;
  }
  uint32_t length = 0;
  // A null result means the data could not be unpacked. The buffer is released with std::free
  // after the write, whether or not the write succeeds.
  uint8_t* out = LzhufUnpackMemory(in.data(), in.size(), &length);
  if (!out) return teeltool::Fail("lzhuf: " + inPath + " is not valid LZHUF data (empty, or it ends early)");
  bool ok = teeltool::WriteHostFile(outPath, out, length);
  std::free(out);
  return ok ? 0 : teeltool::Fail("lzhuf: cannot write " + outPath);
}

}  // namespace

TEELTOOL_COMMAND("lzhuf", "lzhuf pack IN OUT | lzhuf unpack IN OUT", RunLzhuf);
