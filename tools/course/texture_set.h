// The texture-set file: magic 17, set type 22 (16-bit images), the image
// count, then per image its width, height, name hash and RGB 5-6-5 texels.
// The common set "texture.raw" and each course's "EXTX" chunk use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/course/texture.h"

namespace course {

constexpr uint8_t kTextureSetMagic = 17;
constexpr uint8_t kTextureSet16 = 22;

std::vector<uint8_t> WriteTextureSet(const std::vector<Texture>& images);

// What the course tools need to know of a stored set.
struct TextureSetEntry {
  uint32_t hash;
  int width, height;
};
// False with *error set when the bytes are not a whole type-22 set.
bool ReadTextureSet(const uint8_t* data, size_t size, std::vector<TextureSetEntry>* entries, std::string* error);

}  // namespace course
