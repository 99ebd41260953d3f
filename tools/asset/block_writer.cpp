/*
 * Collects named members and lays them out as a block. Add enforces the per-block rules (a unique
 * hash, at most 255 entries), so Build never fails. Build writes the directory first and then the
 * data, using the same 4-byte rounding in both passes so the offsets match.
 */
#include "tools/asset/block_writer.h"

#include <cstdio>

#include "game/media/hash/name_hash.h"

namespace asset {

static constexpr size_t kMaxEntries = 255;
static constexpr uint32_t kOffsetStep = 65000;

bool BlockWriter::Add(const std::string& name, Bytes data, std::string* error) {
  // The hash is taken of the upper-case form, so names that differ only in case collide and are
  // refused.
  uint32_t hash = NameHashUpper(name.c_str());
  for (const Member& m : members_) {
    if (m.hash != hash) continue;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%08x", hash);
    *error = m.name == name ? "\"" + name + "\" is added twice"
                            : "\"" + name + "\" and \"" + m.name + "\" have the same hash " + buf +
                                  ", so the game could not tell them apart: rename one";
    return false;
  }
  if (members_.size() >= kMaxEntries) {
    *error = "a block holds at most 255 members; \"" + name + "\" is one too many";
    return false;
  }
  members_.push_back({name, hash, std::move(data)});
  return true;
}

Bytes BlockWriter::Build() const {
  // Only the first 10 bytes of kBlockMagic are written. With the 16-bit count this makes a 12-byte
  // header, which is where ReadBlock expects the directory to start.
  Bytes b(kBlockMagic, kBlockMagic + 10);
  PutU16(b, static_cast<uint32_t>(members_.size()));
  uint32_t offset = 0;
  for (const Member& m : members_) {
    PutU32(b, m.hash);
    PutU16(b, offset / kOffsetStep);
    // Example: offset 130004 is stored as 2 and 4.
    PutU16(b, offset % kOffsetStep);
    // Sizes round up to a multiple of 4: a 5-byte member takes 8 bytes and an empty one takes 0.
    offset += static_cast<uint32_t>((m.data.size() + 3) & ~size_t{3});
  }
  for (const Member& m : members_) {
    b.insert(b.end(), m.data.begin(), m.data.end());
    b.resize((b.size() + 3) & ~size_t{3}, 0);
  }
  return b;
}

}  // namespace asset
