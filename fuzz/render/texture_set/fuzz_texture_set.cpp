// A texture set; every texture it leaves in the table is then drawn on a
// polygon and as a billboard, whatever its size.
#include <cstdint>
#include <vector>

#include "game/render/objects/billboard.h"
#include "game/render/raster/fillers.h"
#include "game/world/model/texture_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TextureTable t;
  // An odd input size sets the flag, so the fuzzer reaches both settings by changing length alone.
  TextureReadSet(&t, data, size, (size & 1) != 0);
  static std::vector<uint16_t> pixels(32 * 32);
  static Viewport vp = ViewportNew();
  RenderContext ctx;
  ViewportConfigure(&vp, 32, 32, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  ContextInit(&ctx, &t, &vp);
  ContextSetTarget(&ctx, pixels.data(), 32, 32, 16);
  ContextAllocZBuffer(&ctx);
  BeginView(vp, vp.camera);
  // The quad's corners sit at 0 and 31, covering the whole 32 by 32 target.
  const ScreenVertex quad[4] = {{0, 0, 0.5f, 0, 0, 0, 0, 0, 200},
                                {0, 31, 0.5f, 0, 500, 0, 0, 0, 200},
                                {31, 31, 0.5f, 700, 500, 0, 0, 0, 200},
                                {31, 0, 0.5f, 700, 0, 0, 0, 0, 200}};
  for (int i = 0; i < static_cast<int>(t.entries.size()); ++i) {
    ContextSelectTexture1(&ctx, i);
    // The depth buffer is cleared for each texture, so each fill draws fully and is not hidden by
    // the one before.
    ContextClearZBuffer(&ctx);
    FillBilinearLit(quad, 4);
    FillNearest(quad, 4);
    ContextSelectSpriteTexture(&ctx, i);
    DrawPointSprite(&ctx, Vec3{0, -1, -2}, 1, 2);
  }
  return 0;
}
