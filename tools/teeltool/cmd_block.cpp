// teeltool block list BLOCK / block get BLOCK NAME OUT: the directory of a
// data block (a ".blk" file on this computer) and the bytes of one member.

#include <CLI/CLI.hpp>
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
  // lives with the asset tools, which know every picture kind, so its words
  // (and its --help) are block-dump's own.
  if (!args.empty() && args[0] == "dump")
    return teeltool::FindCommand("block-dump")->run(teeltool::Args(args.begin() + 1, args.end()));
  CLI::App app{"the directory of a data block (a .blk file) and the bytes of one member", "teeltool block"};
  app.require_subcommand(1);
  std::string path, name, out;
  CLI::App* list = app.add_subcommand("list", "list the members: name hash, offset, size");
  list->add_option("BLOCK", path, "the block file")->required();
  CLI::App* get = app.add_subcommand("get", "write one member's bytes to a file");
  get->add_option("BLOCK", path, "the block file")->required();
  get->add_option("NAME", name, "the member's name")->required();
  get->add_option("OUT", out, "the file to write")->required();
  app.add_subcommand("dump", "block-dump BLOCK DIR: every picture and sound as files (see block-dump --help)");
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  std::vector<unsigned char> block;
  if (!teeltool::ReadHostFile(path, &block)) return teeltool::Fail("block: cannot read " + path);
  unsigned count = BlockEntryCount(block.data(), block.size());
  if (block.size() < kBlockDirectoryOffset || count > kBlockMaxEntries ||
      kBlockDirectoryOffset + count * kBlockEntryBytes > block.size())
    return teeltool::Fail("block: " + path + " is not a valid block (" + std::to_string(count) + " entries)");
  if (list->parsed()) {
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
  const uint8_t* member = FindInBlockSized(block.data(), block.size(), name.c_str(), &size);
  if (!member) return teeltool::Fail("block: no member \"" + name + "\" in " + path);
  size_t start = static_cast<size_t>(member - block.data());
  if (!teeltool::WriteHostFile(out, member, MemberEnd(block, start) - start))
    return teeltool::Fail("block: cannot write " + out);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("block", "block list BLOCK | block get BLOCK NAME OUT | block dump BLOCK DIR", RunBlock);
