// The object library ("odata.bno"); a library that reads must also survive
// the hole-load transform of its groups and being drawn.
#include <cstdint>
#include <vector>

#include "game/media/hash/name_hash.h"
#include "game/render/draw/draw_model.h"
#include "game/world/model/publish.h"
#include "game/world/objects/object_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TextureTable textures;
  SceneModel m;
  if (!ReadObjectLibrary(data, size, textures, &m)) return 0;
  for (const PolygonGroup& g : m.groups) TransformGroup(&m, g, UniformScale(TransformIdentity(), 0.4f));
  FindSprite(m, NameHash("tree"));

  static std::vector<uint16_t> pixels(64 * 48);
  static Viewport vp = ViewportNew();
  RenderContext ctx;
  ViewportConfigure(&vp, 64, 48, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  ContextInit(&ctx, &textures, &vp);
  ContextSetTarget(&ctx, pixels.data(), 64, 48, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, 1, 17);
  DrawModel(&ctx, &m);
  PublishModel(nullptr);
  return 0;
}
