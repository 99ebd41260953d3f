// teeltool render: 3D views of a hole as the game composes them (mode 2,
// flags 67, sprite mode 3) into a 240 x 320 picture, written as PNG.
//
//   render COURSE.crs HOLE OUT.png [--view N] [--at tee|fairway|green]
//          [--textures FILE] [--objects odata.bno] [--wind]
//     Hole HOLE of a course file, read, unpacked and drawn with the common
//     texture set and the course's own, from the tee in view mode 1 unless
//     told otherwise. The common set and the object library are looked for
//     beside the course file ("texture.raw" or "teeline2.dat", "odata.bno")
//     unless given.
//   render MODEL [TEXTURES] OUT.png
//     A hole's terrain model (a hole chunk, whole or from its "OBJY1n" tag)
//     or an object library ("OBJB"); without a texture set every group is
//     drawn flat in a colour of its own.
// Both take --eye X Y Z --target X Y Z (a free camera), --view N (a view
// mode, 1 to 9) and --map W H (the hole's overhead map picture instead).
// Options go anywhere on the line.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/media/hash/name_hash.h"
#include "game/render/draw/course_picture.h"
#include "game/render/draw/overhead_map.h"
#include "game/render/draw/view_mode.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/publish.h"
#include "game/world/model/terrain_uv.h"
#include "game/world/objects/object_reader.h"
#include "tools/common/png/png_writer.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_scene.h"
#include "tools/teeltool/command.h"

namespace {

// Drawn as the game's full-screen view (240 x 321: the course never reaches
// a view's last row) and written as the 320 rows the screen shows.
constexpr int kWidth = 240, kHeight = 321, kShown = 320;
constexpr size_t kHoleHeaderSize = 80;

struct Options {
  std::vector<std::string> files;
  std::vector<float> eye, target;
  int view = 0;
  std::vector<int> map;
  std::string at = "tee";
  std::string textures, objects;
  bool wind = false;
};

// False when the command is done (help shown or the words were wrong), with
// the exit code in *code.
bool ParseArgs(const teeltool::Args& a, Options* o, int* code) {
  CLI::App app{"3D views of a hole (or a model) as the game composes them, written as a 240 x 320 PNG",
               "teeltool render"};
  app.add_option("FILES", o->files, "COURSE.crs HOLE OUT.png, or MODEL [TEXTURES] OUT.png")->required()->expected(2, 3);
  // No extra values: a file named after an option's values stays a file.
  app.add_option("--eye", o->eye, "X Y Z: a free camera's eye (with --target)")->expected(3)->allow_extra_args(false);
  app.add_option("--target", o->target, "X Y Z: where the free camera looks")->expected(3)->allow_extra_args(false);
  app.add_option("--view", o->view, "view mode 1 to 9")->check(CLI::Range(1, 9));
  app.add_option("--map", o->map, "W H: the hole's overhead map picture instead")->expected(2)->allow_extra_args(false);
  app.add_option("--at", o->at, "tee, fairway or green (course form)")
      ->check(CLI::IsMember({"tee", "fairway", "green"}));
  app.add_option("--textures", o->textures, "the common texture set (default beside the course)");
  app.add_option("--objects", o->objects, "the object library (default odata.bno beside the course)");
  app.add_flag("--wind", o->wind, "a wind of strength 5 (its flag and streamers move)");
  if (!teeltool::Parse(app, a, code)) return false;
  if (o->eye.empty() != o->target.empty()) {
    *code = teeltool::UsageError(app, "--eye and --target go together");
    return false;
  }
  if (!o->map.empty() && (o->map[0] <= 0 || o->map[1] <= 0)) {
    *code = teeltool::UsageError(app, "--map: give a width and a height in pixels");
    return false;
  }
  return true;
}

bool IsCourseFile(const std::vector<uint8_t>& b) {
  std::vector<course::ChunkInfo> chunks;
  std::string why;
  if (!course::ListChunks(b, &chunks, &why)) return false;
  for (const auto& c : chunks)
    if (c.tag == "PARS") return true;
  return false;
}

// The folder of a path, with its separator ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The first of the files that can be read, or empty bytes.
std::vector<uint8_t> FirstReadable(const std::vector<std::string>& paths) {
  std::vector<uint8_t> b;
  for (const auto& p : paths)
    if (teeltool::ReadHostFile(p, &b)) return b;
  return {};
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
  } kColours[] = {{"green", 0x3EE7}, {"fair", 0x2D05},   {"rough", 0x1B83}, {"bunker", 0xE6F1}, {"water", 0x235B},
                  {"wild", 0x2A82},  {"forest", 0x1A02}, {"tg", 0x3EE7},    {"bridge", 0x8A22}, {"gr", 0x3EE7}};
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

// A model file (hole chunk or object library) with the placement its route
// gives; the model is published.
bool LoadModelFile(const Options& o, TextureTable* textures, SceneModel* model, ViewPlacement* in, std::string* err) {
  const std::string& modelPath = o.files[0];
  if (o.files.size() == 3) {
    std::vector<unsigned char> set;
    if (!teeltool::ReadHostFile(o.files[1], &set)) return *err = "cannot read " + o.files[1], false;
    std::string why;
    if (!course::ReadCommonTextures(set, textures, &why)) return *err = o.files[1] + ": " + why, false;
  }
  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(modelPath, &bytes)) return *err = "cannot read " + modelPath, false;
  std::vector<Vec3> route;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OBJB", 4) == 0) {
    if (!ReadObjectLibrary(bytes.data(), bytes.size(), *textures, model))
      return *err = modelPath + ": damaged object library", false;
  } else {
    size_t offset = 0;
    int variant = 0;
    if (!LocateHoleModel(bytes, &offset, &variant, &route))
      return *err = modelPath + " is neither a course, a hole model (OBJY10-13) nor an object library (OBJB)", false;
    if (!ReadHoleModel(bytes.data() + offset, bytes.size() - offset, variant, *textures, model, nullptr))
      return *err = modelPath + ": damaged hole model", false;
    GenerateAllTerrainUV(model, *textures);
  }
  for (auto& g : model->groups)
    if (g.texture < 0) g.flatColour = SurfaceColour(g.nameHash, g.colour);
  PublishModel(model);
  const Vec3 mn = model->boxMin, mx = model->boxMax, centre = (mn + mx) * 0.5f;
  *in = ViewPlacement{};
  in->ball = route.empty() ? OnGround({centre.x, 0, mx.z - 0.1f * (mx.z - mn.z)}) : route.front();
  in->pin = route.empty() ? OnGround({centre.x, 0, mn.z + 0.1f * (mx.z - mn.z)}) : route.back();
  in->aim = in->pin;
  in->clampMin = mn + Vec3{0, 1, 0};
  in->clampMax = mx + Vec3{0, 50, 0};
  in->preset = PresetCamera(*model);
  in->nearCup = in->preset;
  in->holeMin = mn;
  in->holeMax = mx;
  return true;
}

int RunRender(const teeltool::Args& args) {
  Options o;
  int code = 0;
  if (!ParseArgs(args, &o, &code)) return code;
  std::string err;
  const std::string& outPath = o.files.back();

  std::vector<uint8_t> first;
  if (!teeltool::ReadHostFile(o.files[0], &first)) return teeltool::Fail("render: cannot read " + o.files[0]);
  const bool courseForm = IsCourseFile(first);

  static course::HoleScene scene;  // static: the renderer keeps pointers into the published model
  static TextureTable modelTextures;
  static SceneModel modelOnly;
  TextureTable* textures = &modelTextures;
  SceneModel* model = &modelOnly;
  ViewPlacement in{};
  CourseScene picture;
  if (courseForm) {
    if (o.files.size() != 3) return teeltool::Fail("render: give COURSE.crs HOLE OUT.png");
    char* end = nullptr;
    const long hole = std::strtol(o.files[1].c_str(), &end, 10);
    if (!end || *end || hole < 1 || hole > 99) return teeltool::Fail("render: HOLE is a hole number from 1");
    const std::string dir = FolderOf(o.files[0]);
    const std::vector<uint8_t> common =
        FirstReadable(o.textures.empty() ? std::vector<std::string>{dir + "texture.raw", dir + "teeline2.dat"}
                                         : std::vector<std::string>{o.textures});
    if (!o.textures.empty() && common.empty()) return teeltool::Fail("render: cannot read " + o.textures);
    const std::vector<uint8_t> library = FirstReadable({o.objects.empty() ? dir + "odata.bno" : o.objects});
    if (!o.objects.empty() && library.empty()) return teeltool::Fail("render: cannot read " + o.objects);
    if (!course::LoadHoleScene(first, static_cast<int>(hole), common, library, &scene, &err))
      return teeltool::Fail("render: " + o.files[0] + ": " + err);
    textures = &scene.textures;
    model = &scene.model;
    const course::Spot spot = o.at == "green"     ? course::Spot::kGreen
                              : o.at == "fairway" ? course::Spot::kFairway
                                                  : course::Spot::kTee;
    in = course::PlacementAt(scene, spot);
    picture = course::SceneFor(scene, in, o.wind ? 5 : 0);
    if (!o.view && o.eye.empty()) o.view = 1;
  } else {
    if (!LoadModelFile(o, textures, model, &in, &err)) return teeltool::Fail("render: " + err);
    picture.course = model;
    picture.mountainTexture = TextureFind(*textures, NameHash("mountain"));
  }

  static Viewport vp = ViewportNew();
  ViewportConfigure(&vp, kWidth, kHeight, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  std::vector<uint16_t> target(static_cast<size_t>(kWidth) * kHeight, 0);
  static RenderContext ctx;
  ContextInit(&ctx, textures, &vp);
  ContextSetTarget(&ctx, target.data(), kWidth, kHeight, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(&ctx, kSpriteDepth);

  if (!o.map.empty()) {
    OverheadMap map;
    if (!MakeOverheadMap(&ctx, model, o.map[0], o.map[1], &map))
      return teeltool::Fail("render: the map rectangle is empty");
    if (!tools::WritePngRgb565(outPath, map.pixels.data(), map.width, map.height, &err))
      return teeltool::Fail("render: " + err);
    std::printf("%s: overhead map %d x %d\n", outPath.c_str(), map.width, map.height);
    return 0;
  }

  if (!o.eye.empty()) {
    const Vec3 eye{o.eye[0], o.eye[1], o.eye[2]};
    CameraSet(&vp.camera, eye, eye + Vec3{0, 10, 0}, Vec3{o.target[0], o.target[1], o.target[2]});
  } else if (o.view) {
    PlaceCamera(&vp, o.view, in);
  } else {
    // A model alone: from behind and above its box.
    const Vec3 mn = model->boxMin, mx = model->boxMax, centre = (mn + mx) * 0.5f;
    const float size = Length(mx - mn);
    const Vec3 eye{centre.x, mx.y + 0.25f * size + 1, mx.z + 0.3f * size + 1};
    CameraSet(&vp.camera, eye, eye + Vec3{0, 10, 0}, centre);
  }
  ComposeCoursePicture(&ctx, picture);
  if (!tools::WritePngRgb565(outPath, target.data(), kWidth, kShown, &err)) return teeltool::Fail("render: " + err);
  std::printf("%s: %d groups, %zu polygons, eye (%.1f, %.1f, %.1f)\n", outPath.c_str(),
              static_cast<int>(model->groups.size()), model->polygons.size(), vp.camera.eye.x, vp.camera.eye.y,
              vp.camera.eye.z);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("render",
                 "render COURSE.crs HOLE OUT.png [--view N] [--at tee|fairway|green] [--textures FILE] "
                 "[--objects FILE] [--wind] | render MODEL [TEXTURES] OUT.png [--eye X Y Z --target X Y Z] "
                 "[--view N] [--map W H]",
                 RunRender);
