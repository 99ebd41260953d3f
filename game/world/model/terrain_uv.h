// Texture coordinates of the ground: each ground texture repeats 80 times
// across the hole's box in x and in z.
#pragma once

#include "game/world/model/scene_model.h"
#include "game/world/model/texture_table.h"

// For the group's corners, from its texture's width and height and the
// model's box. A box without x or z extent gives every corner (0, 0).
void GenerateTerrainUV(SceneModel* m, int group, int texWidth, int texHeight);
// Every group with a texture, as the hole loader does after selecting them.
void GenerateAllTerrainUV(SceneModel* m, const TextureTable& textures);
