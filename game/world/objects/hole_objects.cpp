/*
 * Loads the object library and finds its arrow and circle groups, then looks up by name the
 * textures the renderer needs. It marks the course's marker sprites as drawn by the game, setting
 * the size of the swing, ball and shadow sprites. It then places the circle and the flag sprite at
 * the pin, publishes the course, and derives the course's preset camera and terrain texture
 * coordinates from it. The result is reset first, so any field not reached before a failure keeps
 * its default.
 */
#include "game/world/objects/hole_objects.h"

#include "game/media/hash/name_hash.h"
#include "game/world/model/preset_camera.h"
#include "game/world/model/publish.h"
#include "game/world/model/terrain_uv.h"
#include "game/world/objects/object_reader.h"

namespace {

constexpr float kBallHalfWidth = 0.165105f * 2.5f, kBallHeight = 0.330209f * 2.5f;

// Returns null when the course has no sprite of that name. The flag is set whenever the sprite
// exists, but the size goes only to its first point, and only when that point lies inside
// spritePoints.
SpriteRecord* Marker(SceneModel* m, const char* name, float halfWidth, float height, bool sized) {
  SpriteRecord* r = FindSprite(*m, NameHash(name));
  if (!r) return nullptr;
  r->flags = kGroupDrawnByGame;
  if (sized && r->pointCount > 0 && r->firstPoint >= 0 && r->firstPoint < static_cast<int>(m->spritePoints.size())) {
    SpritePoint& p = m->spritePoints[static_cast<size_t>(r->firstPoint)];
    p.halfWidth = halfWidth;
    p.height = height;
  }
  return r;
}

}  // namespace

bool PrepareHoleObjects(const uint8_t* libraryData, size_t librarySize, const TextureTable& textures,
                        SceneModel* course, SceneModel* library, Vec3 pin, HoleObjects* out) {
  *out = HoleObjects{};
  if (!ReadObjectLibrary(libraryData, librarySize, textures, library)) return false;
  PublishModel(library);
  out->arrowGroup = FindGroup(*library, NameHash("arrow"));
  out->circleGroup = FindGroup(*library, NameHash("circle"));
  // The texture look-ups below may each stay -1 without failing the load; only a missing arrow or
  // circle group fails it.
  if (out->arrowGroup < 0 || out->circleGroup < 0) return false;
  out->mountainTexture = TextureFind(textures, NameHash("mountain"));
  out->obMarkTexture = TextureFind(textures, NameHash("ob_mark"));
  out->ballTexture = TextureFind(textures, NameHash("ball"));
  out->ball1Texture = TextureFind(textures, NameHash("ball1"));
  out->ball2Texture = TextureFind(textures, NameHash("ball2"));

  out->swing = Marker(course, "swing", 2.0f, 4.0f, true);
  out->ball = Marker(course, "ball", kBallHalfWidth, kBallHeight, true);
  out->shadow = Marker(course, "shadow", kBallHalfWidth, kBallHeight, true);
  out->holeflag = Marker(course, "holeflag", 0, 0, false);
  out->holecup = Marker(course, "holecup", 0, 0, false);

  Transform t = TransformIdentity();
  // Scales the transform to 0.4 and writes the pin into m[9], m[10] and m[11], so the library's
  // circle group is drawn at the pin.
  t = UniformScale(t, 0.4f);
  t.m[9] = pin.x;
  t.m[10] = pin.y;
  t.m[11] = pin.z;
  TransformGroup(library, library->groups[static_cast<size_t>(out->circleGroup)], t);
  // The flag moves only when its first point index is valid, as in Marker.
  if (out->holeflag && out->holeflag->pointCount > 0 && out->holeflag->firstPoint >= 0 &&
      out->holeflag->firstPoint < static_cast<int>(course->spritePoints.size()))
    course->spritePoints[static_cast<size_t>(out->holeflag->firstPoint)].position = pin;

  // The course is published after the marker and flag edits above, and then it is read for the
  // preset camera and the terrain texture coordinates.
  PublishModel(course);
  out->preset = PresetCamera(*course);
  GenerateAllTerrainUV(course, textures);
  return true;
}
