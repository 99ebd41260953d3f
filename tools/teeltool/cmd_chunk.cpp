// teeltool chunk list FILE: the chunks of a chunk file (course files) with
// their stored and unpacked lengths; teeltool chunk get FILE TAG [OUT]: the
// payload of the first chunk with the tag, unpacked, to OUT or stdout.

#include <cstdio>

#include "tools/course/chunk_file.h"
#include "tools/teeltool/command.h"

namespace {

int RunChunk(const teeltool::Args& args) {
  bool list = args.size() == 2 && args[0] == "list";
  bool get = (args.size() == 3 || args.size() == 4) && args[0] == "get";
  if (!list && !get) return teeltool::Fail("chunk: usage: chunk list FILE | chunk get FILE TAG [OUT]");
  std::vector<unsigned char> file;
  if (!teeltool::ReadHostFile(args[1], &file)) return teeltool::Fail("chunk: cannot read " + args[1]);
  std::string error;
  if (get) {
    if (args[2].size() != 4) return teeltool::Fail("chunk: a tag is four characters");
    std::vector<uint8_t> payload;
    if (!course::GetChunk(file, args[2], &payload, &error)) return teeltool::Fail("chunk: " + args[1] + ": " + error);
    if (args.size() == 4) {
      if (!teeltool::WriteHostFile(args[3], payload.data(), payload.size()))
        return teeltool::Fail("chunk: cannot write " + args[3]);
    } else if (std::fwrite(payload.data(), 1, payload.size(), stdout) != payload.size()) {
      return teeltool::Fail("chunk: cannot write to the output");
    }
    return 0;
  }
  std::vector<course::ChunkInfo> chunks;
  bool whole = course::ListChunks(file, &chunks, &error);
  std::printf("%-6s %10s %7s %10s\n", "tag", "stored", "packed", "unpacked");
  for (const auto& c : chunks) {
    std::vector<uint8_t> payload;
    std::string why;
    bool ok = course::UnpackChunk(file, c, &payload, &why);
    std::printf("%-6s %10u %7s %10s\n", c.tag.c_str(), c.storedLength, c.packed ? "yes" : "no",
                ok ? std::to_string(payload.size()).c_str() : "bad");
  }
  if (!whole) return teeltool::Fail("chunk: " + args[1] + ": " + error);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("chunk", "chunk list FILE | chunk get FILE TAG [OUT]", RunChunk);
