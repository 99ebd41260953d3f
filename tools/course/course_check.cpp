/*
 * Validates a built course file. CheckCourse lists the chunks, fetches each header chunk by tag,
 * and checks the bitmaps and the course texture set. It then takes the hole count from PARS and
 * checks HL01 onwards. CheckHole looks at each hole twice: first through the model from the tool's
 * hole reader, then through the game's model reader and ground query. Every failure is added as a
 * line in the report's problems instead of stopping the run, so one run lists all of them.
 */
#include "tools/course/course_check.h"

#include <cmath>
#include <cstdio>

#include "common/bytes/byte_reader.h"
#include "game/media/hash/name_hash.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/texture_table.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"
#include "tools/course/object_library.h"
#include "tools/course/texture_set.h"

namespace course {

namespace {

// These are the names KnownName can turn back from a hash. Any other hash comes back as eight hex
// digits, which CheckHole then flags as an unknown material.
const char* const kKnownNames[] = {"green",   "fair",  "bunker",    "rough", "wild",      "forest", "tg",
                                   "bridge",  "gr",    "water",     "swing", "ball",      "shadow", "holeflag",
                                   "holecup", "tree1", "tree1_big", "tree2", "tree2_big", "tree3",  "bush"};

// Decodes little-endian 16-bit units up to the first zero unit. Units of 0x80 and above become
// '?', and a trailing odd byte is ignored. With no zero unit, *terminated stays false.
std::string WideText(const std::vector<uint8_t>& b, bool* terminated) {
  std::string s;
  *terminated = false;
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    unsigned c = b[i] | b[i + 1] << 8;
    if (c == 0) {
      *terminated = true;
      break;
    }
    s.push_back(c < 0x80 ? char(c) : '?');
  }
  return s;
}

// A Windows bitmap as course pictures allow: optional "BM" header, 40-byte
// information header, 1 plane, 4/8/24 bits, uncompressed, all rows present.
bool CheckBitmap(const std::vector<uint8_t>& b, int* width, int* height, std::string* why) {
  ByteReader r(b.data(), b.size());
  // The 14-byte file header is optional, so the information header starts at byte 0 or at byte 14.
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') r.Skip(14);
  size_t infoAt = r.Pos();
  uint32_t infoSize = r.U32();
  int32_t w = r.I32(), h = r.I32();
  uint32_t planes = r.U16(), bits = r.U16(), compression = r.U32();
  if (!r.Ok() || infoSize != 40) return *why = "no 40-byte bitmap information header", false;
  if (planes != 1 || (bits != 4 && bits != 8 && bits != 24) || compression != 0)
    return *why = "not an uncompressed 4, 8 or 24-bit bitmap", false;
  // A negative h marks top-down rows, so only its magnitude is range-checked and used.
  if (w <= 0 || h == 0 || w > 4096 || std::abs(h) > 4096) return *why = "bad bitmap size", false;
  // Offset 32 of the 40-byte information header is the used-colour count; 0 there means a full
  // palette of 1 << bits entries.
  r.Seek(infoAt + 32);
  uint32_t used = r.U32();
  if (!r.Ok()) return *why = "bitmap information header cut short", false;
  size_t paletteBytes = bits == 24 ? 0 : 4 * size_t(used ? used : (1u << bits));
  // Each row is padded to a multiple of 4 bytes. At width 10, a 4-bit row is (40+31)/32*4 = 8
  // bytes and a 24-bit row is (240+31)/32*4 = 32 bytes.
  size_t rowBytes = ((size_t(w) * bits + 31) / 32) * 4;
  // The palette and all rows must fit after the information header; extra bytes beyond them are
  // allowed.
  if (infoAt + 40 + paletteBytes + rowBytes * size_t(std::abs(h)) > b.size())
    return *why = "bitmap pixels cut short", false;
  *width = w;
  *height = std::abs(h);
  return true;
}

// Adds up the x/z distances between consecutive route points and ignores y, so a climb does not
// make a hole longer.
double Length(const HoleModel& m) {
  double len = 0;
  for (size_t i = 1; i < m.route.size(); ++i)
    len += std::hypot(m.route[i][0] - m.route[i - 1][0], m.route[i][2] - m.route[i - 1][2]);
  return len;
}

void CheckHole(const HoleModel& m, const std::vector<uint8_t>& chunk, const TextureTable& textures, int number, int par,
               double step, HoleReport* hr, std::vector<std::string>* problems) {
  auto problem = [&](const std::string& what) { problems->push_back("hole " + std::to_string(number) + ": " + what); };
  hr->number = number;
  hr->par = par;
  hr->length = Length(m);
  hr->vertices = int(m.vertices.size());
  for (const auto& g : m.groups) {
    std::string name = KnownName(g.nameHash);
    hr->groupTriangles[name] += int(g.polygons.size());
    hr->triangles += int(g.polygons.size());
    // An unknown hash comes back from KnownName as exactly eight lowercase hex characters, which
    // is how such a group is spotted here.
    if (name.size() == 8 && name.find_first_not_of("0123456789abcdef") == std::string::npos)
      problem("group with an unknown material name " + name);
  }
  for (const auto& s : m.sprites)
    if (KnownName(s.nameHash).rfind("tree", 0) == 0 || KnownName(s.nameHash) == "bush")
      hr->trees += int(s.points.size());
  // With fewer than two route points there is no separate tee and cup, so every later check is
  // skipped.
  if (m.route.size() < 2) return problem("route has fewer than 2 points");
  if (m.ob.size() < 3) problem("out-of-bounds polygon has fewer than 3 vertices");
  const float* rect = m.rect;  // z max, x min, z min, x max
  // The negated comparisons make a NaN corner count as empty as well.
  if (!(rect[0] > rect[2] && rect[3] > rect[1])) return problem("course rectangle is empty");
  // A hole is at most a mile or so across; a larger (or non-finite) rectangle
  // is damage, and walking it for ground would never end.
  constexpr float kLargestSide = 5000;
  if (!(rect[0] - rect[2] <= kLargestSide && rect[3] - rect[1] <= kLargestSide))
    return problem("course rectangle is larger than any hole");
  // The tee is route.front() and the cup is route.back(); the cup must have the smaller z.
  if (!(m.route.front()[2] > m.route.back()[2])) problem("the cup is not towards decreasing z from the tee");
  for (const auto& p : m.route)
    if (p[0] < rect[1] || p[0] > rect[3] || p[2] < rect[2] || p[2] > rect[0]) {
      problem("route leaves the course rectangle");
      break;
    }

  // From here on the hole is seen as the game sees it.
  SceneModel sm;
  size_t consumed = 0;
  // The game reader parses from modelOffset to the end of the chunk and is given the texture
  // table. Group texture indexes are checked further down, but only when that table holds entries.
  if (!ReadHoleModel(chunk.data() + m.modelOffset, chunk.size() - m.modelOffset, m.variant, textures, &sm, &consumed))
    return problem("the game's model reader refuses the terrain model");
  // Everything after modelOffset must be model data; bytes left over mean the two readers disagree
  // about the model's size.
  if (consumed != chunk.size() - m.modelOffset) problem("the game's model reader leaves bytes unread");
  for (const char* need : {"swing", "ball", "shadow", "holeflag", "holecup"}) {
    SpriteRecord* s = FindSprite(sm, NameHash(need));
    if (!s || s->pointCount < 1) problem(std::string("no \"") + need + "\" sprite");
  }
  if (!textures.entries.empty())
    for (const PolygonGroup& g : sm.groups)
      if (g.texture < 0) problem("group " + KnownName(g.nameHash) + " has no texture in the common set");
  auto lieAt = [&](float x, float z) {
    ::GroundHit hit;
    // An empty name means there is no ground at that point, which fails both the green and the
    // tee-box comparisons.
    return GroundQueryModel(sm, x, z, -1, &hit) ? KnownName(sm.groups[size_t(hit.group)].nameHash) : std::string();
  };
  if (lieAt(m.route.back()[0], m.route.back()[2]) != "green") problem("the cup is not on the green");
  if (lieAt(m.route.front()[0], m.route.front()[2]) != "tg") problem("the tee is not on the tee box");
  // The grid includes both edges. For a 300 by 40 rectangle and a step of 1, nx = 300 and nz = 40,
  // giving 301 x 41 points. The min below clamps any rounding past the far edge.
  int nx = int(std::floor((rect[3] - rect[1]) / step)), nz = int(std::floor((rect[0] - rect[2]) / step));
  ::GroundHit hit;
  for (int k = 0; k <= nz; ++k)
    for (int i = 0; i <= nx; ++i) {
      float x = std::min(rect[3], float(rect[1] + i * step)), z = std::min(rect[0], float(rect[2] + k * step));
      if (!GroundQueryModel(sm, x, z, -1, &hit)) ++hr->groundGaps;
    }
  if (hr->groundGaps) problem(std::to_string(hr->groundGaps) + " points of the course rectangle have no ground");

  for (const PolygonGroup& g : sm.groups) {
    bool green = g.nameHash == NameHash("green"), fair = g.nameHash == NameHash("fair");
    if (!green && !fair) continue;
    for (int p = g.firstPolygon; p < g.firstPolygon + g.polygonCount; ++p) {
      // For a unit normal, the horizontal part is the sine of the slope; the green limit of 0.05
      // is about 2.9 degrees.
      const Vec3& n = sm.planes[size_t(sm.polygons[size_t(p)].plane)].normal;
      if (n.y <= 0) problem(KnownName(g.nameHash) + " polygon facing down");
      double& worst = green ? hr->maxGreenSlope : hr->maxFairSlope;
      worst = std::max(worst, std::hypot(double(n.x), double(n.z)));
    }
  }
  // The model is released before the slope limits are compared, because only the recorded maxima
  // are needed from here on.
  ModelRelease(&sm);
  if (hr->maxGreenSlope > kGreenSlopeLimit) problem("green too steep for a ball to stop");
  if (hr->maxFairSlope > kFairSlopeLimit) problem("fairway too steep for a ball to stop");

  struct Range {
    int par, lo, hi;
  };
  // Allowed lengths in yards for each par. The test below allows one yard either way, so a par 4
  // of 299.5 yards passes and one of 298.9 fails.
  static const Range kRanges[] = {{3, 120, 220}, {4, 300, 450}, {5, 470, 560}};
  bool inRange = false;
  for (const Range& r : kRanges)
    inRange = inRange || (par == r.par && hr->length >= r.lo - 1 && hr->length <= r.hi + 1);
  if (!inRange) {
    // A damaged route may be any length, or none: no conversion to int.
    char yards[48];
    // After trunc, %.0f prints 452.7 as 452.
    std::snprintf(yards, sizeof yards, "%.0f", std::trunc(hr->length));
    problem("length " + std::string(yards) + " yards is out of range for par " + std::to_string(par));
  }
  // The hole's own header must agree with the slot it was fetched from and with its entry in PARS.
  if (int(m.number) != number || int(m.par) != par) problem("header names another hole or par");
}

}  // namespace

// Linear search over the table; the first name whose hash matches is returned.
std::string KnownName(uint32_t hash) {
  for (const char* n : kKnownNames)
    if (NameHash(n) == hash) return n;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", hash);
  return hex;
}

CourseReport CheckCourse(const std::vector<uint8_t>& file, double groundStep, const std::vector<uint8_t>* textureSet) {
  CourseReport rep;
  TextureTable textures;
  // A damaged set is reported, but checking goes on with whatever the table holds.
  if (textureSet && !TextureReadSet(&textures, textureSet->data(), textureSet->size(), true))
    rep.problems.push_back("the common texture set is damaged");
  std::vector<ChunkInfo> chunks;
  std::string error;
  // The listing error is recorded once here. Each get below lists the chunks again and may add its
  // own message for a missing tag.
  if (!ListChunks(file, &chunks, &error)) rep.problems.push_back(error);
  auto get = [&](const char* tag, std::vector<uint8_t>* payload) {
    std::string why;
    if (GetChunk(file, tag, payload, &why)) return true;
    rep.problems.push_back(why);
    return false;
  };
  std::vector<uint8_t> b;
  if (get("PARS", &b)) {
    // 72 bytes is 18 four-byte pars. Data that is too long is still read, up to 18 pars, so those
    // holes can be checked.
    if (b.empty() || b.size() % 4 || b.size() > 72) rep.problems.push_back("\"PARS\" is not 1 to 18 pars");
    for (size_t i = 0; i + 3 < b.size() && i < 72; i += 4)
      rep.pars.push_back(int(b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24));
  }
  bool terminated;
  if (get("SNAM", &b)) {
    rep.shortName = WideText(b, &terminated);
    if (!terminated) rep.problems.push_back("\"SNAM\" is not NUL-terminated");
  }
  if (get("LNAM", &b)) {
    rep.longName = WideText(b, &terminated);
    if (!terminated) rep.problems.push_back("\"LNAM\" is not NUL-terminated");
  }
  // The course number is the first two bytes, little-endian; any further bytes are ignored.
  if (get("SERN", &b)) {
    if (b.size() < 2)
      rep.problems.push_back("\"SERN\" is shorter than 2 bytes");
    else
      rep.number = b[0] | b[1] << 8;
  }
  // tag[3] is 'O' only for "LOGO", the preview picture. The other two pictures have a byte limit
  // instead.
  for (const char* tag : {"LOGO", "LOGF", "LOGM"}) {
    if (!get(tag, &b)) continue;
    int w = 0, h = 0;
    std::string why;
    if (!CheckBitmap(b, &w, &h, &why))
      rep.problems.push_back(std::string("\"") + tag + "\": " + why);
    else if (tag[3] == 'O' && ((w + 1) / 2 * 2) * h * 2 > 30800)
      rep.problems.push_back("\"LOGO\" does not fit the 30800-byte preview");
    else if (tag[3] != 'O' && b.size() > 2048)
      rep.problems.push_back(std::string("\"") + tag + "\" is larger than 2048 bytes");
  }
  if (get("EXTX", &b)) {
    std::vector<TextureSetEntry> entries;
    std::string why;
    if (!ReadTextureSet(b.data(), b.size(), &entries, &why)) rep.problems.push_back("\"EXTX\": " + why);
  }
  // Holes are counted from PARS, so an HL chunk beyond that count is never checked.
  for (size_t i = 0; i < rep.pars.size(); ++i) {
    char tag[5];
    std::snprintf(tag, sizeof tag, "HL%02d", int(i + 1));
    HoleReport hr;
    hr.number = int(i + 1);
    hr.par = rep.pars[i];
    if (get(tag, &b)) {
      HoleModel m;
      std::string why;
      if (!ReadHoleChunk(b.data(), b.size(), &m, &why))
        rep.problems.push_back("hole " + std::to_string(i + 1) + ": " + why);
      else
        CheckHole(m, b, textures, int(i + 1), rep.pars[i], groundStep, &hr, &rep.problems);
    }
    // A report is pushed even when the hole chunk is missing or unreadable, so holes[i] always
    // matches pars[i]; such a report has only its number and par set.
    rep.holes.push_back(hr);
  }
  TextureReleaseAll(&textures);
  return rep;
}

std::vector<std::string> CheckObjectLibrary(const std::vector<uint8_t>& file) {
  std::vector<std::string> problems;
  ObjectLibrary lib;
  std::string error;
  // A library that does not parse gives back only its read error.
  if (!ReadObjectLibrary(file.data(), file.size(), &lib, &error)) return {error};
  const ObjectGroup* arrow = nullptr;
  const ObjectGroup* circle = nullptr;
  for (const auto& g : lib.groups) {
    // Only the first group with each name counts; later groups with the same name are ignored.
    if (g.name == "arrow" && !arrow) arrow = &g;
    if (g.name == "circle" && !circle) circle = &g;
  }
  if (!arrow)
    problems.push_back("no \"arrow\" group");
  else if (arrow->polygons.size() < 13)
    problems.push_back("\"arrow\" has fewer than 13 polygons");
  if (!circle) problems.push_back("no \"circle\" group");
  return problems;
}

}  // namespace course
