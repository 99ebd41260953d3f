/*
 * Parses a hole chunk into a HoleModel by walking it once with a byte reader. The tag's last
 * character picks the variant. The fixed 80-byte header is read by offset, then the route and
 * out-of-bounds points, then the model, whose layout differs by variant. Each count is bounded by
 * the bytes still left before it sizes a vector. The totals in the model header are checked
 * against what the groups and sprites actually held.
 */
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "tools/course/hole_chunk.h"

namespace course {

namespace {

bool Bad(std::string* error, const std::string& why) {
  *error = why;
  return false;
}

// A count read from the file is believed only when that many records of at
// least `minBytes` each can still follow.
bool Plausible(const ByteReader& r, int64_t count, size_t minBytes) {
  // Dividing rather than multiplying keeps a huge count from overflowing: with 100 bytes left and
  // 12-byte records, at most 8 are allowed. A negative count is refused.
  return count >= 0 && uint64_t(count) <= r.Left() / minBytes;
}

}  // namespace

bool ReadHoleChunk(const uint8_t* data, size_t size, HoleModel* m, std::string* error) {
  ByteReader r(data, size);
  const uint8_t* tag = r.Bytes(6);
  if (!tag || std::memcmp(tag, "OBJY1", 5) != 0 || tag[5] < '0' || tag[5] > '3')
    return Bad(error, "version tag is not OBJY10..OBJY13");
  m->variant = tag[5] - '0';
  size_t headerAt = r.Pos();
  if (r.U32() != kHoleHeaderSize) return Bad(error, "hole header size is not 80");
  m->number = r.U32();
  m->par = r.U32();
  m->yards = r.U32();
  // The route and out-of-bounds counts sit at byte 40 of the header, followed by the rectangle;
  // the bytes between yards and byte 40 are not read.
  r.Seek(headerAt + 40);
  uint32_t routeCount = r.U32(), obCount = r.U32();
  for (float& f : m->rect) f = r.F32();
  // Jumping to the header's end passes over its last 16 bytes; failed reads show only in Ok, so it
  // is checked once here for the whole header.
  r.Seek(headerAt + kHoleHeaderSize);
  if (!r.Ok() || r.Pos() > size) return Bad(error, "hole header is cut short");
  if (!Plausible(r, routeCount, 12)) return Bad(error, "route count larger than the chunk");
  m->route.resize(routeCount);
  for (auto& p : m->route)
    for (float& c : p) c = r.F32();
  if (!Plausible(r, obCount, 4)) return Bad(error, "out-of-bounds count larger than the chunk");
  m->ob.resize(obCount);
  for (auto& v : m->ob) v = {r.I16(), r.I16()};

  m->modelOffset = r.Pos();
  // h[1] is vertices, h[2] texture coordinates (variant 0 only), h[3] polygons, h[4] groups, h[5]
  // corners, h[8] sprites, h[9] sprite points; the other slots are read but unused.
  int32_t h[10];
  for (int32_t& v : h) v = r.I32();
  // Variants 1 to 3 carry 40 more model-header bytes, which are not read.
  if (m->variant >= 1) r.Skip(40);
  if (!r.Ok()) return Bad(error, "model header is cut short");
  // Only variant 3 stores a light byte per vertex; older variants get full light, 255.
  const size_t vertexBytes = m->variant == 3 ? 13 : 12;
  if (!Plausible(r, h[1], vertexBytes)) return Bad(error, "vertex count larger than the chunk");
  m->vertices.resize(size_t(h[1]));
  for (auto& v : m->vertices) {
    v.x = r.F32();
    v.y = r.F32();
    v.z = r.F32();
    v.light = m->variant == 3 ? uint8_t(r.U8()) : 255;
  }
  if (m->variant == 0) {
    if (!Plausible(r, h[2], 8)) return Bad(error, "texture-coordinate count larger than the chunk");
    r.Skip(size_t(h[2]) * 8);
  }
  // Eight bytes is the smallest group: 2 flag bytes, a 4-byte name hash and a 2-byte polygon
  // count.
  if (!Plausible(r, h[4], 8)) return Bad(error, "group count larger than the chunk");
  int64_t polygons = 0, corners = 0;
  m->groups.resize(size_t(h[4]));
  for (size_t gi = 0; gi < m->groups.size(); ++gi) {
    auto& g = m->groups[gi];
    // Flag bits decide the optional fields: 2 adds three bytes, 8 a 4-byte word, 1 a texture hash
    // plus 8 more bytes.
    int flags = r.I16();
    g.nameHash = r.U32();
    if (flags & 2) r.Skip(3);
    if (flags & 8) r.U32();
    if (flags & 1) {
      g.textureHash = r.U32();
      r.Skip(8);
    }
    if (m->variant >= 2) r.U32();
    int count = r.I16();
    if (!r.Ok() || count < 0) return Bad(error, "group " + std::to_string(gi) + " is cut short");
    g.polygons.resize(size_t(count));
    for (auto& poly : g.polygons) {
      int k = int(r.U8());
      if (k < 3) return Bad(error, "group " + std::to_string(gi) + " has a polygon of fewer than 3 corners");
      for (int c = 0; c < k; ++c) {
        int v = r.I16();
        // In variant 0, textured groups pair each corner index with a second 16-bit value, which
        // is skipped.
        if (m->variant == 0 && (flags & 1)) r.I16();
        if (v < 0 || v >= h[1]) return Bad(error, "group " + std::to_string(gi) + " names a vertex out of range");
        poly.push_back(v);
      }
      corners += k;
    }
    polygons += count;
    if (!r.Ok()) return Bad(error, "group " + std::to_string(gi) + " is cut short");
  }
  // The totals span all groups: groups of 32000 and 6000 triangles must match h[3] = 38000 and
  // h[5] = 114000.
  if (polygons != h[3] || corners != h[5]) return Bad(error, "polygon or corner totals differ from the model header");
  // 24 bytes is a sprite with no points: four 32-bit words and two floats.
  if (!Plausible(r, h[8], 24)) return Bad(error, "sprite count larger than the chunk");
  int64_t points = 0;
  m->sprites.resize(size_t(h[8]));
  for (auto& s : m->sprites) {
    s.nameHash = r.U32();
    s.textureHash = r.U32();
    r.U32();
    uint32_t n = r.U32();
    s.halfWidth = r.F32();
    s.height = r.F32();
    if (!Plausible(r, n, 12)) return Bad(error, "sprite point count larger than the chunk");
    s.points.resize(n);
    for (auto& p : s.points)
      for (float& c : p) c = r.F32();
    points += n;
  }
  if (!r.Ok()) return Bad(error, "sprites are cut short");
  if (points != h[9]) return Bad(error, "sprite point total differs from the model header");
  // Any bytes left after the last sprite make the chunk invalid.
  if (r.Pos() != size) return Bad(error, std::to_string(size - r.Pos()) + " bytes after the model");
  return true;
}

}  // namespace course
