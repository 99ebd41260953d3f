// Pieces shared by the two model readers (hole terrain and object library).
#pragma once

#include "common/bytes/byte_reader.h"
#include "game/world/model/scene_model.h"

// How a corner's texture-coordinate index is found.
enum class CornerTex {
  kNone,      // no index (-1): an untextured corner
  kInFile,    // an int16 after the vertex index
  kIsVertex,  // the vertex index itself (one pair per vertex)
};

// Reads the polygon count (int16) and the polygons of one group, adding each
// through AddPolygon, and sets the group's first polygon and count. A
// polygon of fewer than 3 or more than 16 corners is skipped (its bytes are
// read) and not counted, so the group's range always covers exactly the
// polygons it holds. False for a damaged list: a negative count, an index
// outside the model's arrays, more polygons or corners than the header gave
// room for, or the data ends.
bool ReadGroupPolygons(ByteReader& in, SceneModel* m, PolygonGroup* g, CornerTex tex, Vec3* boxMin, Vec3* boxMax);

// The header counts of both formats (ten int32 values: H0..H9) checked
// against the bytes that follow, so a damaged count never asks for more
// memory than the data could fill. Only the words the format reads are
// checked (`usedWords`, bit i for Hi): an unused word may hold anything.
// False when a used count is negative or cannot fit.
struct ModelHeader {
  int32_t h[10];
};
constexpr unsigned kHeaderWord(int i) { return 1u << i; }
// OBJB reads every count but H0 and H6.
constexpr unsigned kObjectHeaderWords = 0x3FFu & ~kHeaderWord(0) & ~kHeaderWord(6);
bool ModelHeaderPlausible(const ModelHeader& hd, size_t bytesLeft, size_t vertexBytes, unsigned usedWords);

// Reads `count` sprite points (x, y, z each) of the given size into the
// model and sets the record's first point and count. False when they would
// pass the header's room (pointRoom), the data, or are not finite.
bool ReadSpritePoints(ByteReader& in, uint32_t count, float halfWidth, float height, int pointRoom, SceneModel* m,
                      SpriteRecord* s);

// Finite, as a damaged file's NaN or infinite coordinates must not reach
// the projection.
bool AllFinite(const float* v, int n);
