/*
 * Assembles a playable Hole in a fixed order. The chunk is parsed first, because the cup used for
 * the objects and the aim comes from its route. Then the object library is prepared against the
 * terrain, view limits are taken from the model's box, wind is drawn, out-of-bounds markers are
 * placed and the aim is set to the cup. BuildHoleFromCourse only locates and unpacks the chunk,
 * and frees it whatever the build returns.
 */
#include "game/golf/hole/hole_build.h"

#include <cstdlib>

#include "game/golf/hole/route.h"
#include "game/golf/hole/wind.h"
#include "game/records/chunk/chunk_file.h"
#include "game/world/model/ground_query.h"

namespace {

constexpr uint32_t kWaterLie = 16;

// A marker goes only at a polygon vertex inside the course rectangle with non-water ground under
// it, raised to that ground's height.
void PlaceObMarkers(Hole* h) {
  h->obMarkers.clear();
  for (const ObVertex& v : h->ob) {  // bounded by the polygon's vertex count
    const float x = v.x, z = v.z;
    if (!InsideCourseRect(h->rect, x, z)) continue;
    uint32_t lie = 0;
    float y = 0;
    if (!GroundLieAt(*h, x, z, &lie, &y) || lie == kWaterLie) continue;
    h->obMarkers.push_back({x, y, z});
  }
}

}  // namespace

bool BuildHole(int number, const HoleSource& src, Hole* h) {
  h->number = number < 1 ? 1 : number;
  if (!src.textures || !ParseHoleChunk(src.chunk, src.chunkSize, *src.textures, h)) return false;
  const Vec3 cup = CupPosition(*h);
  if (!PrepareHoleObjects(src.library, src.librarySize, *src.textures, &h->terrain, &h->library, cup, &h->objects))
    return false;
  h->flagShown = true;
  const SceneModel& t = h->terrain;
  h->view = {t.boxMax.x - t.boxMin.x, t.boxMax.z - t.boxMin.z, t.boxMin.x, t.boxMin.z};
  DrawWind(&h->wind);
  PlaceObMarkers(h);
  SetAim(h, cup);
  return true;
}

bool BuildHoleFromCourse(const uint8_t* course, size_t courseSize, int number, const uint8_t* library,
                         size_t librarySize, const TextureTable& textures, Hole* h) {
  if (number < 1) number = 1;
  // Keeps the narrowing cast to uint32_t for ReadChunkMemory exact.
  if (!course || courseSize > 0xFFFFFFFFu) return false;
  uint32_t length = 0;
  uint8_t* chunk = ReadChunkMemory(course, static_cast<uint32_t>(courseSize), HoleChunkTag(number), &length);
  if (!chunk) return false;
  const bool ok = BuildHole(number, HoleSource{chunk, length, library, librarySize, &textures}, h);
  std::free(chunk);
  return ok;
}
