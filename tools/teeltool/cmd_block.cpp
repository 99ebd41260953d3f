// teeltool block list BLOCK / block get BLOCK NAME OUT: the directory of a
// data block (a ".blk" file on this computer) and the bytes of one member.

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "game/media/block/data_block.h"
#include "tools/teeltool/command.h"

namespace {

// Members carry no length: a member is taken to run up to the next member
// (by offset) or to the end of the block.
size_t MemberEnd(const std::vector<unsigned char>& block, size_t start) {
  size_t end = block.size();
  unsigned count = BlockEntryCount(block.data(), block.size());
  for (unsigned i = 0; i < count; ++i) {
    size_t off = BlockMemberOffset(block.data(), BlockEntryAt(block.data(), i));
    if (off > start && off < end) end = off;
  }
  return end;
}

int RunBlock(const teeltool::Args& args) {
  // "block dump" writes a block's pictures and sounds as files; the dump
  // lives with the asset tools, which know every picture kind.
  if (!args.empty() && args[0] == "dump") {
    for (const auto& c : teeltool::Commands())
      if (std::string(c.name) == "block-dump") return c.run(teeltool::Args(args.begin() + 1, args.end()));
  }
  bool list = args.size() == 2 && args[0] == "list";
  bool get = args.size() == 4 && args[0] == "get";
  if (!list && !get) return teeltool::Fail("block: usage: block list BLOCK | block get BLOCK NAME OUT | block dump BLOCK DIR");
  std::vector<unsigned char> block;
  if (!teeltool::ReadHostFile(args[1], &block)) return teeltool::Fail("block: cannot read " + args[1]);
  unsigned count = BlockEntryCount(block.data(), block.size());
  if (block.size() < kBlockDirectoryOffset || count > kBlockMaxEntries ||
      kBlockDirectoryOffset + count * kBlockEntryBytes > block.size())
    return teeltool::Fail("block: " + args[1] + " is not a valid block (" + std::to_string(count) + " entries)");
  if (list) {
    std::printf("%u entries\n", count);
    for (unsigned i = 0; i < count; ++i) {
      BlockEntry e = BlockEntryAt(block.data(), i);
      size_t off = BlockMemberOffset(block.data(), e);
      if (off >= block.size())
        std::printf("%08" PRIx32 "  offset %zu  past the end of the block\n", e.hash, off);
      else
        std::printf("%08" PRIx32 "  offset %zu  up to %zu bytes\n", e.hash, off, MemberEnd(block, off) - off);
    }
    return 0;
  }
  size_t size = 0;
  const uint8_t* member = FindInBlockSized(block.data(), block.size(), args[2].c_str(), &size);
  if (!member) return teeltool::Fail("block: no member \"" + args[2] + "\" in " + args[1]);
  size_t start = static_cast<size_t>(member - block.data());
  if (!teeltool::WriteHostFile(args[3], member, MemberEnd(block, start) - start))
    return teeltool::Fail("block: cannot write " + args[3]);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("block", "block list BLOCK | block get BLOCK NAME OUT | block dump BLOCK DIR", RunBlock);
