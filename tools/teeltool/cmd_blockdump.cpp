// teeltool block-dump BLOCK DIR | block-dump DATAFILE MEMBER DIR: writes every
// picture of a data block as DIR/<name>.png and every sound as DIR/<name>.wav,
// so a person can look at (and listen to) the art. BLOCK is a ".blk" file;
// with a data file, MEMBER names the block inside it.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/asset/block_read.h"
#include "tools/asset/png_file.h"
#include "tools/asset/rar_check.h"
#include "tools/teeltool/command.h"

namespace {

// True when s ends with tail; a tail longer than s is false rather than an out-of-range compare.
bool EndsWith(const std::string& s, const char* tail) {
  std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

int RunBlockDump(const teeltool::Args& words) {
  CLI::App app{"write a data block's pictures as PNG and its sounds as WAV files", "teeltool block-dump"};
  teeltool::Args args;
  // Two words mean a block file and a folder; three mean a data file, the name of the block inside
  // it, and a folder.
  app.add_option("FILES", args, "BLOCK DIR, or DATAFILE MEMBER DIR (the block inside a data file)")
      ->required()
      ->expected(2, 3);
  int code = 0;
  if (!teeltool::Parse(app, words, &code)) return code;
  asset::Bytes block;
  if (!teeltool::ReadHostFile(args[0], &block)) return teeltool::Fail("block-dump: cannot read " + args[0]);
  std::string error;
  if (args.size() == 3) {
    std::vector<asset::RarMember> members;
    if (!asset::ReadStoredRar(block, &members, &error)) return teeltool::Fail("block-dump: " + args[0] + ": " + error);
    const asset::RarMember* m = asset::FindRarMember(members, args[1]);
    if (!m) return teeltool::Fail("block-dump: no member \"" + args[1] + "\" in " + args[0]);
    // From here on, block holds the member's bytes, so the rest treats the data-file case and the
    // block-file case alike.
    block = m->data;
  }
  // The output folder is the last word in both forms.
  const std::string& dir = args.back();
  std::error_code ec;
  // An existing folder is not an error; only a folder that cannot be made stops the dump.
  std::filesystem::create_directories(dir, ec);
  if (ec) return teeltool::Fail("block-dump: cannot make the folder " + dir);
  std::vector<asset::BlockMember> members;
  if (!asset::ReadBlock(block, &members, &error)) return teeltool::Fail("block-dump: " + error);
  int failures = 0;
  for (const auto& m : members) {
    char fallback[16];
    // Members without a name are written under their hash in eight hex digits, which with the
    // terminator fits the 16-byte buffer.
    std::snprintf(fallback, sizeof fallback, "%08x", m.hash);
    std::string name = m.name.empty() ? fallback : m.name;
    const uint8_t* data = block.data() + m.offset;
    asset::Image img;
    bool ok = true;
    // Sound members are written unchanged, with no conversion and no .png.
    if (EndsWith(name, ".wav")) {
      ok = teeltool::WriteHostFile(dir + "/" + name, data, m.size);
      std::printf("%-22s sound, %zu bytes\n", name.c_str(), m.size);
      if (!ok) ++failures;
      continue;
    }
    // Members ending in ".raw" take the raw decoder; every other member is decoded as LLE, and the
    // picture is written as name plus ".png".
    if (EndsWith(name, ".raw"))
      ok = asset::DecodeRaw(data, m.size, &img, &error);
    else
      ok = asset::DecodeLle(data, m.size, &img, nullptr, &error);
    if (ok) ok = asset::WritePng(dir + "/" + name + ".png", img, &error);
    // A member that fails is reported and counted, and the loop goes on with the next one.
    if (!ok) {
      std::fprintf(stderr, "teeltool: block-dump: %s: %s\n", name.c_str(), error.c_str());
      ++failures;
      continue;
    }
    std::printf("%-22s %3d x %3d\n", name.c_str(), img.width, img.height);
  }
  // Exits 1 if any member could not be written, even when the others were.
  return failures ? 1 : 0;
}

}  // namespace

// Registers the command under "block-dump", the name that "block dump" forwards to.
TEELTOOL_COMMAND("block-dump", "block-dump BLOCK DIR | block-dump DATAFILE MEMBER DIR", RunBlockDump);
