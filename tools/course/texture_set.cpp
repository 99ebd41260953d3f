/*
 * Writes a texture set as magic, type and a 16-bit count, then per image its 16-bit width and
 * height, the 32-bit NameHash of its name and its texels; only the hash, not the name, is stored.
 * ReadTextureSet reads back just these headers, skipping each texel block, and requires the bytes
 * to end exactly after the last image.
 */
#include "tools/course/texture_set.h"

#include "common/bytes/byte_reader.h"
#include "game/media/hash/name_hash.h"
#include "common/bytes/byte_writer.h"

namespace course {

std::vector<uint8_t> WriteTextureSet(const std::vector<Texture>& images) {
  ByteWriter w;
  w.U8(kTextureSetMagic);
  w.U8(kTextureSet16);
  w.U16(uint32_t(images.size()));
  for (const Texture& t : images) {
    w.U16(uint32_t(t.width));
    w.U16(uint32_t(t.height));
    w.U32(NameHash(t.name.c_str()));
    for (uint16_t p : t.pixels) w.U16(p);
  }
  return w.bytes;
}

bool ReadTextureSet(const uint8_t* data, size_t size, std::vector<TextureSetEntry>* entries, std::string* error) {
  ByteReader r(data, size);
  // Short-circuiting reads the type byte only when the magic matches.
  if (r.U8() != kTextureSetMagic || r.U8() != kTextureSet16) {
    *error = "not a 16-bit texture set (magic 17, type 22)";
    return false;
  }
  uint32_t count = r.U16();
  entries->clear();
  for (uint32_t i = 0; i < count; ++i) {
    TextureSetEntry e;
    e.width = int(r.U16());
    e.height = int(r.U16());
    e.hash = r.U32();
    // Texels are skipped, not read; checking Ok() afterwards catches a set that ends inside this
    // image.
    r.Skip(size_t(e.width) * size_t(e.height) * 2);
    if (!r.Ok()) {
      *error = "texture set ends inside image " + std::to_string(i);
      return false;
    }
    entries->push_back(e);
  }
  // Any bytes left after the counted images make the set invalid.
  if (r.Pos() != size) {
    *error = "texture set has " + std::to_string(size - r.Pos()) + " bytes after its last image";
    return false;
  }
  return true;
}

}  // namespace course
