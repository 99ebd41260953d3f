// render_seedgen DIR          small seeds for the three reader fuzz targets
// render_seedgen --scene DIR  hole13.bin (with its "OBJY13" tag), textures.bin, odata.bno

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/render/testkit/scene_files.h"
#include "tests/render/testkit/terrain_scene.h"

namespace {

// This returns true only when every byte was written and the close succeeded; the file is closed
// even after a short write.
bool Write(const std::string& path, const Bytes& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}

// The six tag bytes come first, then the body; the tag must hold at least six bytes, and the
// second copy is skipped when the body is empty.
Bytes Tagged(const char* tag, const Bytes& body) {
  Bytes b(6 + body.size());
  std::memcpy(b.data(), tag, 6);
  if (!body.empty()) std::memcpy(b.data() + 6, body.data(), body.size());
  return b;
}

// Two textured triangles, an untextured quad and one sprite.
SceneSpec Small() {
  SceneSpec s;
  // The first four vertices form a square at height 0, and the next four form a square at height
  // 1.
  s.vertices = {{0, 0, 0}, {0, 0, -4}, {4, 0, 0}, {4, 0, -4}, {0, 1, -6}, {2, 1, -6}, {2, 1, -8}, {0, 1, -8}};
  s.uv = {0, 0, 0, 8, 8, 0, 8, 8, 0, 0, 1, 0, 1, 1, 0, 1};
  SpecGroup a{"fair", true, "tex", true, {10, 200, 10}, 1, {}};
  // The two triangles share the edge from vertex 1 to vertex 2 and cover the first square; each
  // polygon's second list picks its uv pairs by the same numbers.
  a.polygons = {{{0, 1, 2}, {0, 1, 2}}, {{2, 1, 3}, {2, 1, 3}}};
  SpecGroup b{"water", false, "", true, {0, 0, 200}, 0, {}};
  // The quad has an empty uv list, to match its untextured group.
  b.polygons = {{{4, 7, 6, 5}, {}}};
  s.groups = {a, b};
  s.sprites = {SpecSprite{"tree", "tex", {{1, 0, -1}, {3, 0, -3}}, 5.5f, 6.5f, true}};
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--scene") == 0) {
    const std::string d = argv[2];
    // The && stops at the first failed write, so later files are not attempted.
    const bool ok = Write(d + "/hole13.bin", Tagged("OBJY13", WriteHoleModel(TerrainSpec(30, 40), 3))) &&
                    Write(d + "/textures.bin", SceneTextureSet()) &&
                    Write(d + "/odata.bno", WriteObjectLibrary(LibrarySpec()));
    return ok ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_seedgen DIR | --scene DIR\n");
    return 2;
  }
  const std::string d = argv[1];
  bool ok = true;
  const char* tags[] = {"OBJY10", "OBJY11", "OBJY12", "OBJY13"};
  // The index v is passed as the model variant, and each variant's seed carries the tag of the
  // same position.
  for (int v = 0; v < 4; ++v)
    ok &= Write(d + "/hole_model/seeds/seed_" + std::string(tags[v]) + ".bin",
                Tagged(tags[v], WriteHoleModel(Small(), v)));
  ok &= Write(d + "/object_library/seeds/seed_small.bno", WriteObjectLibrary(Small()));
  ok &= Write(d + "/object_library/seeds/seed_library.bno", WriteObjectLibrary(LibrarySpec()));
  const SpecImage img = Checker("tex", 4, 2, 0x1234, 0x4321);
  SpecImage own = img;
  own.palette = {0x0000, 0xFFFF};
  // This maps the checker's two colours to palette indices: 0x1234 becomes 0, and every other
  // pixel becomes 1.
  for (auto& p : own.pixels) p = p == 0x1234 ? 0 : 1;
  SpecImage idx = own;
  ok &= Write(d + "/texture_set/seeds/seed_22.bin", WriteTextureSet(22, {img, Checker("b", 2, 1, 1, 2)}));
  // The indexed copy is written with a six-byte colour list instead of its own palette.
  ok &= Write(d + "/texture_set/seeds/seed_34.bin", WriteTextureSet(34, {idx}, {0, 0, 0, 255, 255, 255}));
  ok &= Write(d + "/texture_set/seeds/seed_51.bin", WriteTextureSet(51, {own}));
  return ok ? 0 : 1;
}
