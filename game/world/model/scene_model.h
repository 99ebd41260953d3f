// SceneModel: the polygon mesh of a hole or of the object library, split
// into material groups, with its billboard sprites.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/world/math/plane.h"
#include "game/world/math/transform.h"

struct ModelVertex {
  float x, y, z;
  uint8_t intensity;  // baked light 0..255
  uint8_t pad[3];
};
static_assert(sizeof(ModelVertex) == 16);

struct ModelPolygon {
  int32_t plane;
  int32_t firstRef;
  int32_t count;
  float radiusSq;
  Vec3 centre;
};
static_assert(sizeof(ModelPolygon) == 28);

struct TexCoord {
  float u, v;
};

// A texture-coordinate index of -1 means the corner carries none (u = v = 0).
struct VertexRef {
  int32_t vertex;
  int32_t texCoord;
};

// Group flags.
constexpr uint32_t kGroupHidden = 1;
constexpr uint32_t kGroupDrawnByGame = 2;

struct PolygonGroup {
  int32_t firstPolygon;
  int32_t polygonCount;
  uint32_t colour;  // 15 bits as read from the file
  int32_t texture;  // TextureTable index, -1 for none
  uint32_t nameHash;
  int32_t surfaceType;
  uint32_t flatColour;  // RGB 5-6-5 in the low half
  uint32_t flags;
  uint32_t extra[2];
};
static_assert(sizeof(PolygonGroup) == 40);

struct SpriteRecord {
  int32_t firstPoint;
  int32_t pointCount;
  int32_t texture;
  uint32_t fileWord;
  int32_t frameOffset;
  int32_t zero;
  uint32_t nameHash;
  uint32_t flags;  // bit 0 hidden, bit 1 drawn by the game itself
  uint32_t reserved[12];
};
static_assert(sizeof(SpriteRecord) == 80);

struct SpritePoint {
  Vec3 position;  // on the ground under the middle of the billboard
  float halfWidth;
  float height;
};

// A uniform grid over the x/z extent: each cell lists the polygons whose
// x/z box touches it. Built when the model is published, for ground queries.
struct GroundGrid {
  uint64_t builtFrom = ~0ull;  // the model's geometry version it was built from
  float minX = 0, minZ = 0, cellX = 1, cellZ = 1;
  float maxX = 0, maxZ = 0;  // the ground's far edges, exactly as the vertices give them
  int nx = 0, nz = 0;
  std::vector<int32_t> cellStart;  // nx * nz + 1 offsets into items
  std::vector<int32_t> items;
};

// The back-face tests of one chunk's polygons, each coordinate in its own
// row so that four polygons are tested at once: the plane normal and the
// first corner of polygon i of the chunk are (nx[i], ny[i], nz[i]) and
// (cx[i], cy[i], cz[i]).
constexpr int kDrawChunk = 32;
struct ChunkFacing {
  float nx[kDrawChunk], ny[kDrawChunk], nz[kDrawChunk];
  float cx[kDrawChunk], cy[kDrawChunk], cz[kDrawChunk];
};

// Where a polygon's corners are, without the rest of the polygon: its first
// corner reference and, for a triangle, its three vertices (vertex[0] is -1
// for any other polygon).
struct PolygonCorners {
  int32_t firstRef;
  int32_t vertex[3];
};

// Boxes of runs of kDrawChunk consecutive polygons, so that drawing can
// pass over a run that lies wholly outside the view without touching its
// polygons, with each run's back-face tests and every polygon's corners
// beside them. Built on first drawing after the geometry changed.
struct DrawChunks {
  uint64_t builtFrom = ~0ull;           // the model's geometry version
  std::vector<Vec3> boxMin, boxMax;     // per chunk: polygons [c * kDrawChunk, (c + 1) * kDrawChunk)
  std::vector<ChunkFacing> facing;      // per chunk
  std::vector<PolygonCorners> corners;  // per polygon
  // Per chunk, the vertex cache's blocks its polygons' corners lie in, each
  // once: chunk c's are blocks[blockStart[c] .. blockStart[c + 1]).
  std::vector<uint32_t> blockStart;
  std::vector<int32_t> blocks;
};

struct SceneModel {
  int polygonFirst = 0, polygonEnd = 0;
  int vertexFirst = 0, vertexEnd = 0;
  int spritePointFirst = 0, spritePointEnd = 0;
  std::vector<PolygonGroup> groups;
  std::vector<SpriteRecord> sprites;
  std::vector<SpriteRecord> sprites2;  // searched after the first list by name
  void* owner = nullptr;
  Vec3 boxMin{0, 0, 0}, boxMax{0, 0, 0};

  std::vector<ModelVertex> vertices;
  std::vector<ModelPolygon> polygons;
  std::vector<Plane> planes;
  std::vector<TexCoord> texCoords;
  std::vector<VertexRef> refs;
  std::vector<SpritePoint> spritePoints;

  // Room reserved from the file header; add-polygon never goes beyond it.
  int polygonCapacity = 0;
  int refCapacity = 0;
  // Bumped by every change of the polygons' geometry.
  uint64_t geometryVersion = 0;
  GroundGrid grid;
  DrawChunks chunks;
};

struct ModelCounts {
  int vertices, texCoords, polygons, groups, corners, sprites, spritePoints;
};

// Sizes the arrays from a file header. False when any count is negative or
// an array cannot be had.
bool ModelAllocate(SceneModel* m, const ModelCounts& c);
void ModelRelease(SceneModel* m);

int FindGroup(const SceneModel& m, uint32_t hash);
SpriteRecord* FindSprite(SceneModel& m, uint32_t hash);

// Box of a group's polygon corners; false for a group without corners.
bool GroupBox(const SceneModel& m, const PolygonGroup& g, Vec3* mn, Vec3* mx);
// Transforms the group's vertices (each once), planes, centres and radii in place.
void TransformGroup(SceneModel* m, const PolygonGroup& g, const Transform& t);
// Sets or clears the hidden flag of every group whose surface type is listed.
void SetGroupsHidden(SceneModel* m, const int* types, int count, bool hidden);

// The most corners a polygon of a model may have: the renderer's clip pool
// holds that many after clipping against four planes; larger polygons are
// refused.
constexpr int kMaxPolygonCorners = 16;

// Adds a polygon of k corners (vertex and texture-coordinate indices, already
// offset by the loader's bases) and grows the running box. Returns false and
// adds nothing when k < 3, k > 16, an index is outside the model's arrays or
// the header's room is used up.
bool AddPolygon(SceneModel* m, const VertexRef* corners, int k, Vec3* boxMin, Vec3* boxMax);

// Recomputes plane, centre and radius of one polygon from its corners.
void PolygonGeometry(SceneModel* m, int polygonIndex);
