/*
 * Loads one hole of a course file into a scene ready to draw, then derives the views a golfer has
 * of it. LoadHoleScene fills a HoleScene from the file's chunks: par, textures, terrain model,
 * rectangle and route. PlacementAt walks that route to place the ball and the aim. SceneFor turns
 * the scene and a placement into the game's CourseScene. Along and RouteLength measure the route
 * in horizontal yards, and both rely on LoadHoleScene having refused an empty route.
 */
#include "tools/course/hole_scene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/media/archive/rar_extract.h"
#include "game/media/hash/name_hash.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/publish.h"
#include "game/world/model/terrain_uv.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"

namespace course {

namespace {

// Stores the reason and returns false, so callers can write `return Fail(...)` or chain it after
// `||`.
bool Fail(std::string* error, const std::string& why) {
  *error = why;
  return false;
}

}  // namespace

bool ReadCommonTextures(const std::vector<uint8_t>& bytes, TextureTable* t, std::string* error) {
  static const uint8_t kRarMarker[7] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
  // The size test comes first so memcmp never reads past a short buffer; a match on the seven-byte
  // marker selects the archive path, and anything else is read as a bare texture set.
  if (bytes.size() >= 7 && std::memcmp(bytes.data(), kRarMarker, 7) == 0) {
    MemoryArchiveSource src(bytes.data(), bytes.size());
    uint32_t size = 0;
    // The extracted member is a heap buffer this function owns, freed with std::free once the set
    // has been read from it.
    uint8_t* member = RarExtract(src, "texture.raw", &size);
    if (!member) return Fail(error, "the data file holds no readable \"texture.raw\"");
    const bool ok = TextureReadSet(t, member, size, true);
    std::free(member);
    return ok || Fail(error, "the data file's \"texture.raw\" is damaged");
  }
  return TextureReadSet(t, bytes.data(), bytes.size(), true) || Fail(error, "not a texture set (or damaged)");
}

namespace {

// The markers the game draws itself are never drawn with the model.
void KeepMarkersOff(SceneModel* m) {
  for (const char* name : {"swing", "ball", "shadow", "holeflag", "holecup"})
    if (SpriteRecord* r = FindSprite(*m, NameHash(name))) r->flags |= kGroupDrawnByGame;
}

Vec3 Ground(Vec3 p) {
  GroundHit hit;
  if (GroundQuery(p.x, p.z, -1, &hit)) p.y = hit.point.y;
  return p;
}

// The route point `yards` along the route from the tee (the cup past its end).
Vec3 Along(const std::vector<Vec3>& route, float yards) {
  // Subtracts each segment's horizontal length from yards until one segment holds the remainder;
  // with points 10 yards apart along z, yards 15 skips the first segment and lands halfway along
  // the second, and zero-length segments are passed over by the d > 0 test.
  for (size_t i = 1; i < route.size(); ++i) {  // bounded by the route's points
    const Vec3 a = route[i - 1], b = route[i];
    const float d = std::hypot(b.x - a.x, b.z - a.z);
    if (yards <= d && d > 0) return Ground(a + (b - a) * (yards / d));
    yards -= d;
  }
  // Past the route's end the cup point comes back without a ground query.
  return route.back();
}

float RouteLength(const std::vector<Vec3>& route) {
  float len = 0;
  for (size_t i = 1; i < route.size(); ++i) len += std::hypot(route[i].x - route[i - 1].x, route[i].z - route[i - 1].z);
  return len;
}

}  // namespace

HoleScene::~HoleScene() {
  ModelRelease(&model);
  ModelRelease(&library);
  TextureReleaseAll(&textures);
}

bool LoadHoleScene(const std::vector<uint8_t>& file, int number, const std::vector<uint8_t>& common,
                   const std::vector<uint8_t>& library, HoleScene* out, std::string* error) {
  std::vector<uint8_t> pars, extx, chunk;
  if (!GetChunk(file, "PARS", &pars, error)) return false;
  const int holes = int(pars.size() / 4);
  if (number < 1 || number > holes)
    return Fail(error, "no hole " + std::to_string(number) + " (the course has " + std::to_string(holes) + ")");
  // PARS holds four bytes per hole and the par is the first of them, so hole 3 reads byte 8.
  out->par = pars[size_t(number - 1) * 4];
  if (!common.empty() && !ReadCommonTextures(common, &out->textures, error)) return false;
  // The course's own set adds to the common one or replaces its pixels.
  if (GetChunk(file, "EXTX", &extx, error) && !TextureReadSet(&out->textures, extx.data(), extx.size(), true))
    return Fail(error, "the course's texture set \"EXTX\" is damaged");
  char tag[16];
  std::snprintf(tag, sizeof tag, "HL%02d", number);
  if (!GetChunk(file, tag, &chunk, error)) return false;
  HoleModel header;
  if (!ReadHoleChunk(chunk.data(), chunk.size(), &header, error)) return false;
  if (!ReadHoleModel(chunk.data() + header.modelOffset, chunk.size() - header.modelOffset, header.variant,
                     out->textures, &out->model, nullptr))
    return Fail(error, "the game's reader refuses the hole's terrain model");
  std::memcpy(out->rect, header.rect, sizeof out->rect);
  for (const auto& p : header.route) out->route.push_back({p[0], p[1], p[2]});
  // Checked here because PrepareHoleObjects, Along and PlacementAt all take route.back().
  if (out->route.empty()) return Fail(error, "the hole has no route");
  GenerateAllTerrainUV(&out->model, out->textures);
  KeepMarkersOff(&out->model);
  PublishModel(&out->model);
  if (!library.empty()) {
    // PrepareHoleObjects gets the cup point and a writable model, so the model is published a
    // second time below to include whatever it set up.
    if (!PrepareHoleObjects(library.data(), library.size(), out->textures, &out->model, &out->library,
                            out->route.back(), &out->objects))
      return Fail(error, "the object library is damaged or lacks \"arrow\" or \"circle\"");
    out->haveObjects = true;
  } else {
    out->objects.mountainTexture = TextureFind(out->textures, NameHash("mountain"));
  }
  PublishModel(&out->model);
  return true;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::vector<uint8_t> b;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);  // ends at the file's end
    std::fclose(f);
  }
  return b;
}

const char* SpotName(Spot s) { return s == Spot::kTee ? "tee" : s == Spot::kFairway ? "fairway" : "green"; }

ViewPlacement PlacementAt(const HoleScene& s, Spot spot) {
  ViewPlacement in{};
  const float length = RouteLength(s.route);
  float ball = 0;
  // On a 400-yard route the fairway ball sits at 220 and aims at 400, the cup, since only 180
  // yards remain; on a 600-yard route it sits at 250 and aims at 480. On the tee the aim is
  // min(length, 230) out, and on a hole under 7 yards the green ball stays on the tee.
  if (spot == Spot::kFairway) ball = std::min(0.55f * length, 250.0f);
  if (spot == Spot::kGreen) ball = std::max(0.0f, length - 7.0f);
  in.ball = Along(s.route, ball);
  in.pin = s.route.back();
  in.aim = spot == Spot::kGreen ? in.pin : Along(s.route, ball + std::min(length - ball, 230.0f));
  GroundHit hit;
  in.ballOnGreen =
      GroundQuery(in.ball.x, in.ball.z, -1, &hit) && s.model.groups[size_t(hit.group)].nameHash == NameHash("green");
  // rect is ordered z max, x min, z min, x max, so the low corner takes rect[1] and rect[2];
  // heights come from the model's bounds, and the clamp box lifts them by 1 and 50.
  in.holeMin = {s.rect[1], s.model.boxMin.y, s.rect[2]};
  in.holeMax = {s.rect[3], s.model.boxMax.y, s.rect[0]};
  in.clampMin = in.holeMin + Vec3{0, 1, 0};
  in.clampMax = in.holeMax + Vec3{0, 50, 0};
  in.preset = PresetCamera(s.model);
  in.nearCup = in.preset;
  return in;
}

CourseScene SceneFor(HoleScene& s, const ViewPlacement& at, int windStrength) {
  CourseScene c;
  // The returned scene keeps pointers into s, so it stays valid only while s lives.
  c.course = &s.model;
  c.mountainTexture = s.objects.mountainTexture;
  if (s.haveObjects) {
    c.library = &s.library;
    c.circleGroup = s.objects.circleGroup;
    c.arrowGroup = s.objects.arrowGroup;
    c.obMarkTexture = s.objects.obMarkTexture;
    c.holeflag = s.objects.holeflag;
    c.showFlag = true;
  }
  c.ballOnGreen = at.ballOnGreen;
  c.ballToPin = Distance(at.ball, at.pin);
  c.gridCentre = at.pin;
  c.windStrength = windStrength;
  return c;
}

}  // namespace course
