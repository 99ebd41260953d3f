#include "game/render/raster/render_vars.h"

RenderVars& Raster() {
  static RenderVars vars{};
  return vars;
}
