// teeltool render MODEL [TEXTURES] OUT.png [--eye X Y Z --target X Y Z]
//                [--view N] [--map W H]
// Draws a hole's terrain model (a file starting with its "OBJY1n" tag, as a
// whole unpacked hole chunk or the model alone) or an object library
// ("OBJB") into a 240 x 320 course picture, as the game composes it (mode
// 2, flags 67, sprite mode 3), or the hole's overhead map picture, and
// writes it as PNG. Without a texture set every group is drawn flat in a
// colour of its own. TEXTURES is a texture-set file or the data file
// itself, whose member "texture.raw" is then used.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/media/archive/rar_extract.h"
#include "game/media/hash/name_hash.h"
#include "game/render/draw/course_picture.h"
#include "game/render/draw/overhead_map.h"
#include "game/render/draw/view_mode.h"
#include "game/render/model/ground_query.h"
#include "game/render/model/hole_model_reader.h"
#include "game/render/model/publish.h"
#include "game/render/model/terrain_uv.h"
#include "game/render/objects/object_reader.h"
#include "tools/common/png/png_writer.h"
#include "tools/teeltool/command.h"

namespace {

constexpr int kWidth = 240, kHeight = 320;
constexpr size_t kHoleHeaderSize = 80;

struct Options {
  std::vector<std::string> files;
  bool haveEye = false, haveTarget = false;
  Vec3 eye{}, target{};
  int view = 0;
  int mapW = 0, mapH = 0;
};

bool ParseFloat(const std::string& s, float* out) {
  char* end = nullptr;
  *out = std::strtof(s.c_str(), &end);
  return end && *end == 0 && !s.empty();
}

bool ParseArgs(const teeltool::Args& a, Options* o, std::string* err) {
  for (size_t i = 0; i < a.size(); ++i) {
    auto need = [&](size_t n) {
      if (i + n >= a.size()) {
        *err = a[i] + " needs " + std::to_string(n) + " values";
        return false;
      }
      return true;
    };
    if (a[i] == "--eye" || a[i] == "--target") {
      if (!need(3)) return false;
      Vec3& v = a[i] == "--eye" ? o->eye : o->target;
      if (!ParseFloat(a[i + 1], &v.x) || !ParseFloat(a[i + 2], &v.y) || !ParseFloat(a[i + 3], &v.z)) {
        *err = a[i] + ": give three numbers";
        return false;
      }
      (a[i] == "--eye" ? o->haveEye : o->haveTarget) = true;
      i += 3;
    } else if (a[i] == "--view") {
      if (!need(1)) return false;
      o->view = std::atoi(a[++i].c_str());
      if (o->view < 1 || o->view > 9) {
        *err = "--view: a view mode from 1 to 9";
        return false;
      }
    } else if (a[i] == "--map") {
      if (!need(2)) return false;
      o->mapW = std::atoi(a[i + 1].c_str());
      o->mapH = std::atoi(a[i + 2].c_str());
      i += 2;
      if (o->mapW <= 0 || o->mapH <= 0) {
        *err = "--map: give a width and a height in pixels";
        return false;
      }
    } else if (a[i].rfind("--", 0) == 0) {
      *err = "unknown option " + a[i];
      return false;
    } else {
      o->files.push_back(a[i]);
    }
  }
  if (o->files.size() < 2 || o->files.size() > 3) {
    *err = "give MODEL [TEXTURES] OUT.png";
    return false;
  }
  if (o->haveEye != o->haveTarget) {
    *err = "--eye and --target go together";
    return false;
  }
  return true;
}

// The model part of a hole chunk: after the tag and, for a whole chunk, the
// 80-byte header with its route points and out-of-bounds vertices.
bool LocateHoleModel(const std::vector<unsigned char>& b, size_t* offset, int* variant, std::vector<Vec3>* route) {
  if (b.size() < 6) return false;
  *variant = HoleModelVariant(reinterpret_cast<const char*>(b.data()));
  if (*variant < 0) return false;
  size_t pos = 6;
  auto u32 = [&b](size_t p) {
    return static_cast<uint32_t>(b[p] | b[p + 1] << 8 | b[p + 2] << 16 | static_cast<uint32_t>(b[p + 3]) << 24);
  };
  if (b.size() >= pos + kHoleHeaderSize && u32(pos) == kHoleHeaderSize) {
    const uint64_t routes = u32(pos + 40), ob = u32(pos + 44);
    const uint64_t need = kHoleHeaderSize + routes * 12 + ob * 4;
    if (need > b.size() - pos) return false;
    for (uint64_t i = 0; i < routes; ++i) {
      float xyz[3];
      std::memcpy(xyz, &b[pos + kHoleHeaderSize + i * 12], 12);
      route->push_back({xyz[0], xyz[1], xyz[2]});
    }
    pos += static_cast<size_t>(need);
  }
  *offset = pos;
  return true;
}

uint16_t SurfaceColour(uint32_t hash, uint32_t fileColour) {
  static const struct {
    const char* name;
    uint16_t colour;
  } kColours[] = {{"green", 0x3EE7}, {"fair", 0x2D05}, {"rough", 0x1B83}, {"bunker", 0xE6F1}, {"water", 0x235B},
                  {"wild", 0x2A82}, {"forest", 0x1A02}, {"tg", 0x3EE7}, {"bridge", 0x8A22}, {"gr", 0x3EE7}};
  for (const auto& c : kColours)
    if (NameHash(c.name) == hash) return c.colour;
  if (fileColour) {
    const int c0 = fileColour & 31, c1 = (fileColour >> 5) & 31, c2 = (fileColour >> 10) & 31;
    return static_cast<uint16_t>(c0 << 11 | (c1 * 2) << 5 | c2);
  }
  return static_cast<uint16_t>(0x8410 ^ (hash & 0x39E7));
}

Vec3 OnGround(Vec3 p) {
  GroundHit hit;
  if (GroundQuery(p.x, p.z, -1, &hit)) p.y = hit.point.y;
  return p;
}

int RunRender(const teeltool::Args& args) {
  Options o;
  std::string err;
  if (!ParseArgs(args, &o, &err)) return teeltool::Fail("render: " + err);
  const std::string& modelPath = o.files[0];
  const std::string& outPath = o.files.back();

  static TextureTable textures;
  if (o.files.size() == 3) {
    std::vector<unsigned char> set;
    if (!teeltool::ReadHostFile(o.files[1], &set)) return teeltool::Fail("render: cannot read " + o.files[1]);
    static const unsigned char kRarMarker[7] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
    if (set.size() >= 7 && std::memcmp(set.data(), kRarMarker, 7) == 0) {
      MemoryArchiveSource src(set.data(), set.size());
      uint32_t size = 0;
      uint8_t* member = RarExtract(src, "texture.raw", &size);
      if (!member) return teeltool::Fail("render: " + o.files[1] + " holds no readable \"texture.raw\"");
      set.assign(member, member + size);
      std::free(member);
    }
    if (!TextureReadSet(&textures, set.data(), set.size(), true))
      return teeltool::Fail("render: " + o.files[1] + " is not a texture set (or is damaged)");
  }
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(modelPath, &bytes)) return teeltool::Fail("render: cannot read " + modelPath);

  static SceneModel model;
  std::vector<Vec3> route;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OBJB", 4) == 0) {
    if (!ReadObjectLibrary(bytes.data(), bytes.size(), textures, &model))
      return teeltool::Fail("render: " + modelPath + ": damaged object library");
  } else {
    size_t offset = 0;
    int variant = 0;
    if (!LocateHoleModel(bytes, &offset, &variant, &route))
      return teeltool::Fail("render: " + modelPath + " is neither a hole model (OBJY10-13) nor an object library (OBJB)");
    if (!ReadHoleModel(bytes.data() + offset, bytes.size() - offset, variant, textures, &model, nullptr))
      return teeltool::Fail("render: " + modelPath + ": damaged hole model");
    GenerateAllTerrainUV(&model, textures);
  }
  for (auto& g : model.groups)
    if (g.texture < 0) g.flatColour = SurfaceColour(g.nameHash, g.colour);
  PublishModel(&model);

  static Viewport vp = ViewportNew();
  ViewportConfigure(&vp, kWidth, kHeight, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  std::vector<uint16_t> target(static_cast<size_t>(kWidth) * kHeight, 0);
  static RenderContext ctx;
  ContextInit(&ctx, &textures, &vp);
  ContextSetTarget(&ctx, target.data(), kWidth, kHeight, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, 2, 67);
  ContextSetSpriteMode(&ctx, 3);

  if (o.mapW > 0) {
    OverheadMap map;
    if (!MakeOverheadMap(&ctx, &model, o.mapW, o.mapH, &map))
      return teeltool::Fail("render: the map rectangle is empty");
    if (!tools::WritePngRgb565(outPath, map.pixels.data(), map.width, map.height, &err))
      return teeltool::Fail("render: " + err);
    std::printf("%s: overhead map %d x %d\n", outPath.c_str(), map.width, map.height);
    return 0;
  }

  const Vec3 mn = model.boxMin, mx = model.boxMax, centre = (mn + mx) * 0.5f;
  const float size = Length(mx - mn);
  if (o.haveEye) {
    CameraSet(&vp.camera, o.eye, o.eye + Vec3{0, 10, 0}, o.target);
  } else if (o.view) {
    ViewPlacement in{};
    in.ball = route.empty() ? OnGround({centre.x, 0, mx.z - 0.1f * (mx.z - mn.z)}) : route.front();
    in.pin = route.empty() ? OnGround({centre.x, 0, mn.z + 0.1f * (mx.z - mn.z)}) : route.back();
    in.aim = in.pin;
    in.clampMin = mn + Vec3{0, 1, 0};
    in.clampMax = mx + Vec3{0, 50, 0};
    in.preset = PresetCamera(model);
    in.nearCup = in.preset;
    in.holeMin = mn;
    in.holeMax = mx;
    PlaceCamera(&vp, o.view, in);
  } else {
    const Vec3 eye{centre.x, mx.y + 0.25f * size + 1, mx.z + 0.3f * size + 1};
    CameraSet(&vp.camera, eye, eye + Vec3{0, 10, 0}, centre);
  }
  CourseScene scene;
  scene.course = &model;
  scene.mountainTexture = TextureFind(textures, NameHash("mountain"));
  ComposeCoursePicture(&ctx, scene);
  if (!tools::WritePngRgb565(outPath, target.data(), kWidth, kHeight, &err)) return teeltool::Fail("render: " + err);
  std::printf("%s: %d groups, %zu polygons, eye (%.1f, %.1f, %.1f)\n", outPath.c_str(),
              static_cast<int>(model.groups.size()), model.polygons.size(), vp.camera.eye.x, vp.camera.eye.y,
              vp.camera.eye.z);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("render", "render MODEL [TEXTURES] OUT.png [--eye X Y Z --target X Y Z] [--view N] [--map W H]",
                 RunRender);
