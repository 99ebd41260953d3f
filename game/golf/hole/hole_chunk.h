// The hole chunk of a course file: version tag, 80-byte header, route,
// out-of-bounds polygon and terrain model, parsed into the Hole record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/golf/hole/hole.h"
#include "game/world/model/texture_table.h"

constexpr uint32_t kHoleHeaderBytes = 80;

// Parses the chunk alone into the hole: version tag, header, route, bounds
// and terrain model with its lies (water moved last). False for any damage:
// an unknown tag, a header size other than 80, no route points, fewer than
// three bound vertices, counts running past the chunk, coordinates that are
// not finite, or a model the terrain reader refuses.
bool ParseHoleChunk(const uint8_t* chunk, size_t size, const TextureTable& textures, Hole* h);

// Chunk tag of hole n: "HL" and n as two digits.
uint32_t HoleChunkTag(int number);
