/*
 * Defines the single RenderVars instance that Raster() hands every pixel routine.
 */
#include "game/render/raster/render_vars.h"

RenderVars g_rasterVars{};
