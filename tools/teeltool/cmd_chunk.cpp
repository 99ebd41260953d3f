// teeltool chunk list FILE: the chunks of a chunk file (course files) with
// their stored and unpacked lengths; teeltool chunk get FILE TAG [OUT]: the
// payload of the first chunk with the tag, unpacked, to OUT or stdout.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/course/chunk_file.h"
#include "tools/teeltool/command.h"

namespace {

// Both subcommands write into the same path variable; only `get` fills tag and out. With
// require_subcommand(1), exactly one of `list` or `get` is parsed, so the code below only has to
// test `get`.
int RunChunk(const teeltool::Args& args) {
  CLI::App app{"the chunks of a chunk file (course files) and their payloads", "teeltool chunk"};
  app.require_subcommand(1);
  std::string path, tag, out;
  CLI::App* list = app.add_subcommand("list", "list the chunks with their stored and unpacked lengths");
  list->add_option("FILE", path, "the chunk file")->required();
  CLI::App* get = app.add_subcommand("get", "the first chunk with the tag, unpacked, to OUT or stdout");
  get->add_option("FILE", path, "the chunk file")->required();
  // A validator returns an empty string to accept a value and a message to reject it. "PARS"
  // passes, while "PAR" is refused while parsing, before the file is read.
  const CLI::Validator fourCharacters(
      [](std::string& t) { return t.size() == 4 ? std::string() : "a tag is four characters"; }, "TAG");
  get->add_option("TAG", tag, "the chunk's tag, four characters")->required()->check(fourCharacters);
  get->add_option("OUT", out, "the file to write (default stdout)");
  int code = 0;
  // When Parse returns false (help was shown or the words were wrong), code already holds the exit
  // status to return.
  if (!teeltool::Parse(app, args, &code)) return code;
  std::vector<unsigned char> file;
  if (!teeltool::ReadHostFile(path, &file)) return teeltool::Fail("chunk: cannot read " + path);
  std::string error;
  if (get->parsed()) {
    std::vector<uint8_t> payload;
    if (!course::GetChunk(file, tag, &payload, &error)) return teeltool::Fail("chunk: " + path + ": " + error);
    // An empty OUT means stdout, and a short fwrite there counts as a failure.
    if (!out.empty()) {
      if (!teeltool::WriteHostFile(out, payload.data(), payload.size()))
        return teeltool::Fail("chunk: cannot write " + out);
    } else if (std::fwrite(payload.data(), 1, payload.size(), stdout) != payload.size()) {
      return teeltool::Fail("chunk: cannot write to the output");
    }
    return 0;
  }
  std::vector<course::ChunkInfo> chunks;
  // Listing can fail partway through. The chunks found before that point are still printed, and
  // the failure is reported after the table, at the end.
  bool whole = course::ListChunks(file, &chunks, &error);
  std::printf("%-6s %10s %7s %10s\n", "tag", "stored", "packed", "unpacked");
  for (const auto& c : chunks) {
    std::vector<uint8_t> payload;
    std::string why;
    // Each chunk is unpacked only to learn its unpacked length. A chunk that fails shows "bad" in
    // that column, but the rest are still listed and the exit code does not change.
    bool ok = course::UnpackChunk(file, c, &payload, &why);
    std::printf("%-6s %10u %7s %10s\n", c.tag.c_str(), c.storedLength, c.packed ? "yes" : "no",
                ok ? std::to_string(payload.size()).c_str() : "bad");
  }
  if (!whole) return teeltool::Fail("chunk: " + path + ": " + error);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("chunk", "chunk list FILE | chunk get FILE TAG [OUT]", RunChunk);
