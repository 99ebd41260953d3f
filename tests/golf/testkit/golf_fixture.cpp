/*
 * Builds the holes the golf tests play on. Field fills in a default route, out-of-bounds polygon
 * and rectangle around the caller's patches. HoleChunkBytes turns each patch into two triangles
 * grouped by material, writes a little-endian header with the route and bounds, and appends the
 * model from WriteHoleModel; LoadField hands those bytes to ParseHoleChunk. BuiltData caches files
 * from the build's data folder, which LoadCourseHole and CourseHoleCount read. BareHole is a
 * ready-made hole loader for round tests.
 */
#include "tests/golf/testkit/golf_fixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "game/golf/ball/settle.h"
#include "game/golf/hole/hole_build.h"
#include "game/records/chunk/chunk_file.h"
#include "platform/ce/random.h"

namespace {

// Writes low byte first, so 80 becomes 0x50, 0x00, 0x00, 0x00.
void Put32(Bytes* b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies the float's bit pattern into an integer, so the float is stored exactly as its four raw
// bytes.
void PutF(Bytes* b, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  Put32(b, u);
}

}  // namespace

FieldSpec Field(std::vector<Patch> patches) {
  FieldSpec f;
  f.patches = std::move(patches);
  f.route = {{0, 0, 0}, {0, 0, -150}, {0, 0, -300}};
  f.ob = {{-400, 400}, {400, 400}, {400, -900}, {-400, -900}};
  f.rect = {500, -500, -1000, 500};
  return f;
}

Bytes HoleChunkBytes(const FieldSpec& f) {
  SceneSpec s;
  for (const Patch& p : f.patches) {
    // Patches with the same material share one group, and groups appear in the order their
    // material is first seen.
    auto group =
        std::find_if(s.groups.begin(), s.groups.end(), [&](const SpecGroup& g) { return g.name == p.material; });
    if (group == s.groups.end()) {
      SpecGroup g;
      g.name = p.material;
      s.groups.push_back(g);
      // The iterator is taken again after push_back, because push_back may invalidate the one from
      // find_if.
      group = s.groups.end() - 1;
    }
    // Corners are sorted so a patch may give x0/x1 and z0/z1 in either order; top is the larger z.
    const float xa = std::min(p.x0, p.x1), xb = std::max(p.x0, p.x1);
    const float top = std::max(p.z0, p.z1), bottom = std::min(p.z0, p.z1);
    // Each corner's height comes from the patch's plane, e.g. y0 = 0 and sx = 0.1 give y = 1 at x
    // = 10.
    auto y = [&p](float x, float z) { return p.y0 + p.sx * x + p.sz * z; };
    const int v = static_cast<int>(s.vertices.size());
    s.vertices.push_back({xa, y(xa, top), top});
    s.vertices.push_back({xb, y(xb, top), top});
    s.vertices.push_back({xa, y(xa, bottom), bottom});
    s.vertices.push_back({xb, y(xb, bottom), bottom});
    // Corners run so that the normal faces up.
    group->polygons.push_back({{v, v + 1, v + 2}, {}});
    group->polygons.push_back({{v + 1, v + 3, v + 2}, {}});
  }
  Bytes b = {'O', 'B', 'J', 'Y', '1', '3'};
  Put32(&b, 80);
  for (int i = 0; i < 9; ++i) Put32(&b, 0);
  Put32(&b, static_cast<uint32_t>(f.route.size()));
  Put32(&b, static_cast<uint32_t>(f.ob.size()));
  // The rectangle goes out in the order zMax, xMin, zMin, xMax.
  PutF(&b, f.rect.zMax);
  PutF(&b, f.rect.xMin);
  PutF(&b, f.rect.zMin);
  PutF(&b, f.rect.xMax);
  for (int i = 0; i < 4; ++i) Put32(&b, 0);
  for (Vec3 r : f.route) {
    PutF(&b, r.x);
    PutF(&b, r.y);
    PutF(&b, r.z);
  }
  // Each vertex is two 16-bit little-endian values with the upper bits dropped, e.g. -400 becomes
  // 0x70, 0xFE.
  for (auto v : f.ob) {
    b.push_back(static_cast<uint8_t>(v[0]));
    b.push_back(static_cast<uint8_t>(v[0] >> 8));
    b.push_back(static_cast<uint8_t>(v[1]));
    b.push_back(static_cast<uint8_t>(v[1] >> 8));
  }
  Bytes model = WriteHoleModel(s, 3);
  b.insert(b.end(), model.begin(), model.end());
  return b;
}

bool LoadField(const FieldSpec& f, Hole* h) {
  static TextureTable none;
  const Bytes b = HoleChunkBytes(f);
  return ParseHoleChunk(b.data(), b.size(), none, h);
}

Ball BallOn(Hole& h, Vec3 p) {
  Ball b{};
  // The ball is reset, given the hole, then placed, and its lie is refreshed last, once it sits at
  // p.
  ResetBall(&b);
  SetHole(&b, h);
  PlaceBall(&b, p);
  UpdateLie(&b);
  return b;
}

Bytes BuiltData(const std::string& name) {
  // Read once a file: the tests load holes many times, and a debug build's
  // stream iterators are slow.
  static std::map<std::string, Bytes> files;
  // A hit returns a copy of the cached bytes. A missing file yields an empty Bytes, which is
  // cached too and never read again.
  auto it = files.find(name);
  if (it != files.end()) return it->second;
  // The file is opened at its end (ate), so tellg gives its size.
  std::ifstream f(std::string(TEEL_BINARY_DIR) + "/data/" + name, std::ios::binary | std::ios::ate);
  Bytes b;
  if (f) {
    b.resize(static_cast<size_t>(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  return files.emplace(name, std::move(b)).first->second;
}

bool LoadCourseHole(const std::string& course, int n, Hole* h) {
  static TextureTable none;
  const Bytes c = BuiltData(course), lib = BuiltData("odata.bno");
  // Reseeding before every build makes each load of a hole draw the same wind.
  ce::SeedRandom(1);
  return BuildHoleFromCourse(c.data(), c.size(), n, lib.data(), lib.size(), none, h);
}

int CourseHoleCount(const std::string& course) {
  const Bytes c = BuiltData(course);
  uint32_t length = 0;
  // length starts at 0, so if the read leaves it untouched the count is 0. Each hole takes 4 bytes
  // of the chunk.
  uint8_t* pars = ReadChunkMemory(c.data(), static_cast<uint32_t>(c.size()), kTagPars, &length);
  std::free(pars);
  return static_cast<int>(length / 4);
}

// The user pointer is unused. The cup is set to the route's last point and the ball goes on its
// first.
bool BareHole(void*, int number, Hole* h, Ball* b) {
  h->number = number;
  h->route = {Vec3{0, 0, 0}, Vec3{0, 0, -300}};
  h->rect = CourseRect{50, -100, -400, 100};
  ResetBall(b);
  b->cup = h->route.back();
  PlaceBall(b, h->route.front());
  return true;
}
