// tools_seedgen ASSET_DIR COURSE_DIR: small seeds for the tools' fuzz
// targets, made by the tools' own writers: an archive of two stored
// members, a hole chunk of two triangles and a route, and a course file
// holding that hole packed.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/asset/rar_writer.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"
#include "tools/course/materials.h"

namespace {

bool Write(const std::string& path, const std::vector<uint8_t>& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}

std::vector<uint8_t> SmallHole() {
  course::HoleLayout layout;
  layout.def.number = 1;
  layout.def.par = 3;
  layout.def.yards = 120;
  layout.rect[0] = 10, layout.rect[1] = -10, layout.rect[2] = -130, layout.rect[3] = 10;
  layout.ob = {{-10, 10}, {10, 10}, {10, -130}, {-10, -130}, {-10, 10}};
  course::HoleMesh mesh;
  mesh.vertices = {{-10, 0, 10, 200}, {10, 0, 10, 180}, {-10, 1, -130, 160}, {10, 1, -130, 140}};
  mesh.triangles.resize(course::kMaterialCount);
  mesh.triangles[0] = {{0, 2, 1}, {1, 2, 3}};
  mesh.route = {{0, 0, 0}, {0, 1, -120}};
  course::SpriteSet flag;
  flag.name = "holeflag";
  flag.texture = "flag";
  flag.points = {{0, 1, -120}};
  mesh.sprites = {flag};
  return course::WriteHoleChunk(layout, mesh);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tools_seedgen ASSET_DIR COURSE_DIR\n");
    return 2;
  }
  const std::string assets = argv[1], courses = argv[2];
  const std::vector<asset::RarMember> members = {{"teeline2dat\\start\\start.blk", {1, 2, 3, 4}},
                                                 {"texture.raw", {0, 0, 0, 0, 9}}};
  const std::vector<uint8_t> hole = SmallHole();
  course::ChunkWriter file;
  file.Add("PARS", {3, 0, 0, 0}, false);
  file.Add("HL01", hole, true);
  const bool ok = Write(assets + "/small.rar", asset::WriteRar(members)) && Write(courses + "/small_hole.bin", hole) &&
                  Write(courses + "/small_course.crs", file.bytes);
  return ok ? 0 : 1;
}
