// The terrain model inside a hole chunk (versions "OBJY10" to "OBJY13").
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/world/model/scene_model.h"
#include "game/world/model/texture_table.h"

// 0..3 for the version tags "OBJY10".."OBJY13" (6 bytes), -1 otherwise.
int HoleModelVariant(const char* tag6);

// Reads the model record that starts at data; *consumed (optional) gets the
// bytes read. False (and a released model) for any damage: see the reader's
// checks. Texture coordinates are not generated here (GenerateTerrainUV).
bool ReadHoleModel(const uint8_t* data, size_t size, int variant, const TextureTable& textures, SceneModel* out,
                   size_t* consumed);
