// A hole's terrain model as a hole chunk carries it: the 6-byte version tag,
// then the model. Whatever is read must also publish, answer ground queries
// and draw without going out of bounds.
#include <cstdint>
#include <vector>

#include "game/media/hash/name_hash.h"
#include "game/render/draw/draw_model.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/publish.h"
#include "game/world/model/terrain_uv.h"

namespace {

TextureTable& Textures() {
  static TextureTable t = [] {
    TextureTable tt;
    const uint16_t px[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    TextureAttach(&tt, TextureAdd(&tt, NameHash("tex")), px, 4, 4, 16, 2);
    return tt;
  }();
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  const int variant = HoleModelVariant(reinterpret_cast<const char*>(data));
  if (variant < 0) return 0;
  SceneModel m;
  if (!ReadHoleModel(data + 6, size - 6, variant, Textures(), &m, nullptr)) return 0;
  GenerateAllTerrainUV(&m, Textures());
  PublishModel(&m);
  GroundHit hit;
  GroundQuery(1, -1, -1, &hit);
  GroundQuery(m.boxMin.x, m.boxMin.z, 0, &hit);

  static std::vector<uint16_t> pixels(64 * 48);
  static Viewport vp = ViewportNew();
  RenderContext ctx;
  ViewportConfigure(&vp, 64, 48, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  CameraSet(&vp.camera, Vec3{0, 5, 5}, Vec3{0, 15, 5}, Vec3{0, 0, -5});
  ContextInit(&ctx, &Textures(), &vp);
  ContextSetTarget(&ctx, pixels.data(), 64, 48, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, 2, 67);
  ContextSetSpriteMode(&ctx, 3);
  DrawModel(&ctx, &m);
  PublishModel(nullptr);
  return 0;
}
