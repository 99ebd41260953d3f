// The object library ("odata.bno", format OBJB): the aim arrow, the aim
// circle and other small solid objects, with their sprites.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/world/model/scene_model.h"
#include "game/world/model/texture_table.h"

// Reads an OBJB file held in memory and publishes the model. False (and a
// released model) for a bad magic or any damage the reader finds.
bool ReadObjectLibrary(const uint8_t* data, size_t size, const TextureTable& textures, SceneModel* out);
// The same from a file; a file that cannot be opened is rejected.
bool ReadObjectFile(const char* path, const TextureTable& textures, SceneModel* out);
