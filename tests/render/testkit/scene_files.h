// Writers of the renderer's file formats, so tests build their fixtures
// (and damaged variants of them) byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/math/vec3.h"

using Bytes = std::vector<uint8_t>;

struct SpecPolygon {
  std::vector<int> vertices;
  std::vector<int> texCoords;  // used only by textured OBJB groups and OBJY10
};

struct SpecGroup {
  std::string name;
  bool textured = false;
  std::string texture;  // its name; hashed for OBJY
  bool coloured = true;
  uint8_t colour[3] = {200, 200, 200};
  uint32_t flagsWord = 0;  // OBJY12/13 only
  std::vector<SpecPolygon> polygons;
};

struct SpecSprite {
  std::string name, texture;
  std::vector<Vec3> points;
  float halfWidth = 2.0f, height = 4.0f;  // OBJY only
  bool negativeCount = false;             // OBJB: count written as -C, then one more word
};

struct SceneSpec {
  std::vector<Vec3> vertices;
  std::vector<uint8_t> intensity;  // OBJY13; 255 when missing
  std::vector<float> uv;           // u, v pairs
  std::vector<SpecGroup> groups;
  std::vector<SpecSprite> sprites;
};

// Ten header words in the order the formats keep them.
struct SpecHeader {
  int32_t h[10];
};
SpecHeader HeaderFor(const SceneSpec& s, int variant);

// variant 0..3 = "OBJY10".."OBJY13"; the tag itself is not written. An
// optional header replaces the computed one (for damaged counts).
Bytes WriteHoleModel(const SceneSpec& s, int variant, const SpecHeader* header = nullptr);
Bytes WriteObjectLibrary(const SceneSpec& s, const SpecHeader* header = nullptr);

struct SpecImage {
  std::string name;
  int width, height;
  std::vector<uint16_t> pixels;   // type 22: colours; 34 and 51: indices
  std::vector<uint16_t> palette;  // type 51
};
// type 22, 34 or 51; setPalette holds r, g, b bytes for type 34.
Bytes WriteTextureSet(int type, const std::vector<SpecImage>& images, const std::vector<uint8_t>& setPalette = {});

// A checkerboard of two colours with square cells.
SpecImage Checker(const std::string& name, int size, int cell, uint16_t a, uint16_t b);
