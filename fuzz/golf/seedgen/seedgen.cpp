// Writes the small hole-chunk seeds checked in beside the fuzz target:
// golf_seedgen OUT_DIR.
#include <cstdio>
#include <string>

#include "tests/golf/testkit/golf_fixture.h"

int main(int argc, char** argv) {
  // A wrong argument count exits with 2, which keeps it apart from the 1 returned on a write
  // failure.
  if (argc != 2) {
    std::fprintf(stderr, "usage: golf_seedgen OUT_DIR\n");
    return 2;
  }
  const struct {
    const char* name;
    FieldSpec field;
  } seeds[] = {
      {"flat_fair.bin", Field({{"fair", -50, 20, 50, -320}})},
      {"green_and_water.bin", Field({{"water", -50, 20, 50, -100}, {"green", -50, -100, 50, -320, 0, 0.02f, 0}})},
  };
  // Each seed goes to OUT_DIR/name. The first failed open or short write returns 1 at once, and
  // files written before it stay.
  for (const auto& s : seeds) {
    const Bytes b = HoleChunkBytes(s.field);
    const std::string path = std::string(argv[1]) + "/" + s.name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size()) return 1;
    std::fclose(f);
  }
  return 0;
}
