// Building the Hole record for play from a hole chunk and the object
// library: lies of the materials, markers, flag at the cup, view limits,
// wind and out-of-bounds markers.
#pragma once

#include "game/golf/hole/hole_chunk.h"

struct HoleSource {
  const uint8_t* chunk;
  size_t chunkSize;
  const uint8_t* library;  // the object library file's bytes
  size_t librarySize;
  const TextureTable* textures;
};

// The whole build of hole `number` (numbers below 1 are taken as 1) without
// the course file or the message box: parse, library and markers, flag at
// the cup, view limits, wind (drawn from the random source as it stands),
// out-of-bounds markers. False when the chunk or the library is refused.
bool BuildHole(int number, const HoleSource& src, Hole* h);

// The same from a whole course file held in memory: finds the hole's chunk
// (unpacking it) first. False when the course has no such hole.
bool BuildHoleFromCourse(const uint8_t* course, size_t courseSize, int number, const uint8_t* library,
                         size_t librarySize, const TextureTable& textures, Hole* h);
