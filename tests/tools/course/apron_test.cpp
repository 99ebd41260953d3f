// The land around every hole: the apron reaches well past the course
// rectangle on every side, is wooded or wild, meets the terrain grid without
// a crack and stays low in detail.
#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"
#include "tests/tools/course/course_fixture.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_apron.h"
#include "tools/course/hole_chunk.h"

namespace {

TEST(Apron, EveryHoleStandsInWoodedOrWildLandOnEverySide) {
  const TextureTable none;
  for (const auto& c : course_test::Courses())
    for (size_t hole = 1; hole <= c.def.holes.size(); ++hole) {
      SCOPED_TRACE(c.stem + " hole " + std::to_string(hole));
      char tag[5];
      std::snprintf(tag, sizeof tag, "HL%02d", int(hole));
      std::vector<uint8_t> chunk;
      std::string error;
      ASSERT_TRUE(course::GetChunk(c.file, tag, &chunk, &error)) << error;
      course::HoleModel hm;
      ASSERT_TRUE(course::ReadHoleChunk(chunk.data(), chunk.size(), &hm, &error)) << error;
      SceneModel m;
      ASSERT_TRUE(
          ReadHoleModel(chunk.data() + hm.modelOffset, chunk.size() - hm.modelOffset, hm.variant, none, &m, nullptr));
      const float zMax = hm.rect[0], xMin = hm.rect[1], zMin = hm.rect[2], xMax = hm.rect[3];
      const float midX = (xMin + xMax) / 2, midZ = (zMin + zMax) / 2;
      const float reach = float(course::kApronReach) - 5;
      // Just outside every side and corner, and far out: ground, wooded or wild.
      for (float d : {2.5f, 10.0f, 60.0f, reach})
        for (auto [x, z] : {std::pair{xMin - d, midZ},
                            {xMax + d, midZ},
                            {midX, zMin - d},
                            {midX, zMax + d},
                            {xMin - d, zMin - d},
                            {xMax + d, zMax + d},
                            {xMin - d, zMax + d},
                            {xMax + d, zMin - d}}) {
          GroundHit hit;
          ASSERT_TRUE(GroundQueryModel(m, x, z, -1, &hit)) << x << " " << z;
          const uint32_t name = m.groups[size_t(hit.group)].nameHash;
          EXPECT_TRUE(name == NameHash("forest") || name == NameHash("wild")) << x << " " << z;
        }
      // Low detail: the polygons with a corner past the grid's 2-yard margin.
      int apron = 0;
      for (const ModelPolygon& p : m.polygons)
        for (int k = 0; k < p.count; ++k) {
          const ModelVertex& v = m.vertices[size_t(m.refs[size_t(p.firstRef + k)].vertex)];
          if (v.x < xMin - 2.5f || v.x > xMax + 2.5f || v.z < zMin - 2.5f || v.z > zMax + 2.5f) {
            ++apron;
            break;
          }
        }
      EXPECT_GT(apron, 100);
      EXPECT_LT(apron, 1500);
      EXPECT_LT(m.vertices.size(), 32768u);
    }
}

TEST(Apron, MeetsTheGridWithoutACrack) {
  // Ground everywhere along a line crossing the grid's edge, every tenth of
  // a yard: a crack between grid and apron would leave a point without.
  const auto& c = course_test::Courses()[0];
  std::vector<uint8_t> chunk;
  std::string error;
  ASSERT_TRUE(course::GetChunk(c.file, "HL03", &chunk, &error)) << error;
  course::HoleModel hm;
  ASSERT_TRUE(course::ReadHoleChunk(chunk.data(), chunk.size(), &hm, &error)) << error;
  SceneModel m;
  const TextureTable none;
  ASSERT_TRUE(
      ReadHoleModel(chunk.data() + hm.modelOffset, chunk.size() - hm.modelOffset, hm.variant, none, &m, nullptr));
  GroundHit hit;
  int gaps = 0;
  for (float z = hm.rect[2] + 1; z < hm.rect[0] - 1; z += 0.37f)
    for (float x = hm.rect[1] - 4; x < hm.rect[1]; x += 0.1f) gaps += !GroundQueryModel(m, x, z, -1, &hit);
  EXPECT_EQ(gaps, 0);
}

}  // namespace
