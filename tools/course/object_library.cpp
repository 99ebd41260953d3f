/*
 * Builds the object library's two flat-coloured groups (a wind arrow and a ring) in memory, writes
 * them as an OBJB byte stream, and reads such a stream back with consistency checks. Writing puts
 * both parts' vertices into one shared array, orients every polygon against a point inside its
 * part, then emits the magic, ten 32-bit header words, the float vertices and, per group, its
 * flags, name, colour and corner-index lists. Reading walks the same layout, skipping fields the
 * writer leaves at zero, and compares its polygon and corner totals with header words 3 and 5.
 */
#include "tools/course/object_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace course {

namespace {

using V3 = std::array<float, 3>;

struct Part {
  std::string name;
  uint8_t colour[3];  // as stored: blue, green, red
  std::vector<std::vector<int>> polygons;
};

// Turns each polygon to face away from `centre` (its outside).
void FaceOutwards(const std::vector<V3>& v, std::vector<int>* poly, const V3& centre) {
  // The corners are gathered for PolygonNormal, and c accumulates their average, the polygon's
  // centroid.
  std::vector<V3> corners;
  double c[3] = {0, 0, 0};
  for (int i : *poly) {
    corners.push_back(v[size_t(i)]);
    for (int k = 0; k < 3; ++k) c[k] += v[size_t(i)][k] / poly->size();
  }
  auto n = PolygonNormal(corners);
  double out = 0;
  // A negative dot product of the normal with (centroid - centre) means the normal points inward;
  // reversing the corner order flips the winding and so the normal.
  for (int k = 0; k < 3; ++k) out += n[k] * (c[k] - centre[k]);
  if (out < 0) std::reverse(poly->begin(), poly->end());
}

constexpr float kArrowScale = 0.33f;

void Arrow(std::vector<V3>* v, Part* part) {
  // t is the height of the top faces. Vertices 0-7 are the shaft box, 8-10 the head's wings and
  // tip on top, 11-13 their copies on the ground, and 14-16 extra top points that split the head's
  // top into triangles.
  const float t = 0.8f;
  *v = {{-1, t, 6}, {1, t, 6},   {1, t, -1},        {-1, t, -1},      {-1, 0, 6}, {1, 0, 6},
        {1, 0, -1}, {-1, 0, -1}, {-3, t, -1},       {3, t, -1},       {0, t, -6}, {-3, 0, -1},
        {3, 0, -1}, {0, 0, -6},  {-1.5f, t, -3.5f}, {1.5f, t, -3.5f}, {0, t, -1}};
  // The first five polygons are the shaft's top, bottom, two sides and its end at z = 6; the shaft
  // has no face at z = -1, where the head covers it.
  part->polygons = {{0, 1, 2, 3}, {4, 5, 6, 7},  {0, 3, 7, 4},  {1, 5, 6, 2},    {0, 4, 5, 1},
                    {11, 12, 13}, {8, 3, 7, 11}, {2, 9, 12, 6}, {8, 11, 13, 10}, {10, 14, 15},
                    {14, 8, 16},  {15, 16, 9},   {14, 16, 15},  {9, 10, 13, 12}};
  const V3 shaft = {0, 0.4f, 2.5f}, head = {0, 0.4f, -2.67f};
  // Orientation is fixed before the uniform positive scaling below, which keeps every polygon
  // facing the same way.
  for (size_t i = 0; i < part->polygons.size(); ++i) FaceOutwards(*v, &part->polygons[i], i < 5 ? shaft : head);
  // The wind inset views the arrow from about 19 units away through the
  // course's lens; at a third of its modelled size it fills the 49 x 26
  // inset instead of spilling over the head-up display.
  for (V3& corner : *v)
    for (float& x : corner) x *= kArrowScale;
}

void Circle(std::vector<V3>* v, Part* part) {
  const int n = 24;
  // Ring vertices are appended after the arrow's 17, so every index is offset by base.
  size_t base = v->size();
  for (int i = 0; i < n; ++i) {
    double a = 2 * M_PI * i / n;
    v->push_back({float(5 * std::cos(a)), 0.3f, float(5 * std::sin(a))});
    // Vertices alternate: even offsets are on the outer radius 5, odd ones on the inner radius 4,
    // at the same angle.
    v->push_back({float(4 * std::cos(a)), 0.3f, float(4 * std::sin(a))});
  }
  for (int i = 0; i < n; ++i) {
    // (i + 1) % n closes the ring: quad 23 joins pair 23 to pair 0.
    int o0 = int(base) + 2 * i, o1 = int(base) + 2 * ((i + 1) % n);
    std::vector<int> quad = {o0, o1, o1 + 1, o0 + 1};
    // A centre ten units below the flat ring turns every normal towards +y.
    FaceOutwards(*v, &quad, {0, -10, 0});  // facing up
    part->polygons.push_back(quad);
  }
}

}  // namespace

std::array<double, 3> PolygonNormal(const std::vector<V3>& c) {
  auto sub = [](const V3& a, const V3& b) { return std::array<double, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
  auto unit = [](std::array<double, 3> a) {
    double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (n > 0)
      for (double& x : a) x /= n;
    return a;
  };
  // Uses unit edges a->b and b->d and refuses nearly parallel ones (|cos| >= 0.999), whose cross
  // product gives no stable direction; a NaN dot product fails the test as well.
  auto normalOf = [&](const V3& a, const V3& b, const V3& d, std::array<double, 3>* out) {
    auto e1 = unit(sub(b, a)), e2 = unit(sub(d, b));
    double dot = e1[0] * e2[0] + e1[1] * e2[1] + e1[2] * e2[2];
    if (!(dot > -0.999 && dot < 0.999)) return false;
    *out = unit({e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]});
    return true;
  };
  // Polygons of more than ten corners only try their first nine: 12 corners give m = 9, 6 corners
  // give m = 6.
  size_t m = c.size() > 10 ? 9 : c.size();
  std::array<double, 3> n = {0, 0, 0};
  for (size_t i = 0; i + 2 < m; ++i)
    if (normalOf(c[i], c[i + 1], c[i + 2], &n)) return n;
  // This falls back to the closing triple; if that also fails, normalOf leaves n untouched and the
  // zero vector comes back.
  if (m >= 3) normalOf(c[m - 2], c[m - 1], c[0], &n);
  return n;
}

std::vector<uint8_t> WriteObjectLibrary() {
  std::vector<V3> v;
  Part arrow{"arrow", {0, 252, 0}, {}}, circle{"circle", {40, 230, 250}, {}};
  Arrow(&v, &arrow);
  Circle(&v, &circle);
  // The totals are counted in advance because the header, which holds them, comes before the data.
  size_t polygons = 0, corners = 0;
  for (const Part* p : {&arrow, &circle})
    for (const auto& poly : p->polygons) {
      ++polygons;
      corners += poly.size();
    }
  ByteWriter w;
  w.Raw("OBJB", 4);
  // Word 1 is the vertex count, word 3 the polygon total, word 4 the group count (2), word 5 the
  // corner total; ReadObjectLibrary requires word 8 to be 0.
  const int32_t header[10] = {0, int32_t(v.size()), 0, int32_t(polygons), 2, int32_t(corners), 0, 0, 0, 0};
  for (int32_t h : header) w.I32(h);
  for (const V3& p : v)
    for (float c : p) w.F32(c);
  for (const Part* p : {&arrow, &circle}) {
    w.I16(2);  // coloured, untextured
    w.Str(p->name);
    w.Raw(p->colour, 3);
    w.I16(int(p->polygons.size()));
    for (const auto& poly : p->polygons) {
      // The corner count is a single byte and each index a 16-bit value.
      w.U8(uint32_t(poly.size()));
      for (int i : poly) w.I16(i);
    }
  }
  return w.bytes;
}

bool ReadObjectLibrary(const uint8_t* data, size_t size, ObjectLibrary* lib, std::string* error) {
  ByteReader r(data, size);
  const uint8_t* magic = r.Bytes(4);
  if (!magic || std::memcmp(magic, "OBJB", 4) != 0) {
    *error = "not an OBJB file";
    return false;
  }
  int32_t h[10];
  for (int32_t& x : h) x = r.I32();
  auto fail = [&](const std::string& why) {
    *error = why;
    return false;
  };
  // Header word 7 counts pairs of strings placed before the vertices; the 64-bit product cannot
  // overflow.
  for (int64_t i = 0; i < int64_t(h[7]) * 2 && r.Ok(); ++i) r.Str();
  // A vertex takes 12 bytes, so a vertex count above size / 12 cannot fit; bounding all three
  // counts this way keeps the resizes below from allocating for impossible counts.
  if (h[1] < 0 || size_t(h[1]) > size / 12 || h[2] < 0 || size_t(h[2]) > size / 8 || h[4] < 0 ||
      size_t(h[4]) > size / 4)
    return fail("counts larger than the file");
  lib->vertices.resize(size_t(h[1]));
  for (auto& p : lib->vertices)
    for (float& c : p) c = r.F32();
  // Header word 2 counts 8-byte records after the vertices, which are skipped.
  r.Skip(size_t(h[2]) * 8);
  int64_t polygons = 0, corners = 0;
  lib->groups.resize(size_t(h[4]));
  for (auto& g : lib->groups) {
    int flags = r.I16();
    const char* name = r.Str();
    g.name = name ? name : "";
    // Flag bit 2 means three colour bytes follow; bit 1 means a string follows here and a second
    // 16-bit value follows each corner index, and both are skipped.
    if (flags & 2) r.Skip(3);
    if (flags & 1) r.Str();
    int count = r.I16();
    if (!r.Ok() || count < 0) return fail("group \"" + g.name + "\" is cut short");
    for (int p = 0; p < count; ++p) {
      int k = int(r.U8());
      if (k < 3) return fail("group \"" + g.name + "\" has a polygon of fewer than 3 corners");
      std::vector<int> poly;
      for (int c = 0; c < k; ++c) {
        int i = r.I16();
        if (flags & 1) r.I16();
        // Indices are checked against header word 1, the vertex count read above.
        if (i < 0 || i >= h[1]) return fail("group \"" + g.name + "\" names a vertex out of range");
        poly.push_back(i);
      }
      corners += k;
      g.polygons.push_back(poly);
    }
    polygons += count;
    if (!r.Ok()) return fail("group \"" + g.name + "\" is cut short");
  }
  if (polygons != h[3] || corners != h[5]) return fail("polygon or corner totals differ from the header");
  // Every byte must be consumed, so trailing data fails even when all totals match.
  if (h[8] != 0 || r.Pos() != size) return fail("unexpected bytes after the groups");
  // A read that fails at the very end of the data leaves the position at
  // the end, so only Ok() shows a file cut short there.
  if (!r.Ok()) return fail("the file is cut short");
  return true;
}

}  // namespace course
