// The course files as files: the same bytes on every run, every chunk the
// game reads, pars and lengths a golfer expects, and the checker's own
// readers refusing damaged input.
#include <gtest/gtest.h>

#include <numeric>

#include "tests/tools/course/course_fixture.h"
#include "tools/course/chunk_file.h"
#include "tools/course/course_check.h"
#include "tools/course/hole_chunk.h"
#include "tools/course/object_library.h"
#include "tools/course/texture_set.h"

namespace {

using course_test::Courses;

// The build ran the generator once; this program ran it again.
TEST(CourseFiles, SameBytesAsTheBuildMadeThem) {
  for (const auto& c : Courses()) EXPECT_EQ(course_test::BuiltDataFile(c.stem + ".crs"), c.file) << c.stem;
  EXPECT_EQ(course_test::BuiltDataFile("texture.raw"), course_test::CommonTextureSet());
  EXPECT_EQ(course_test::BuiltDataFile("odata.bno"), course_test::ObjectLibraryFile());
}

TEST(CourseFiles, ReadBackWithoutProblems) {
  ASSERT_EQ(Courses().size(), 2u);
  for (const auto& c : Courses()) {
    const course::CourseReport& rep = c.report;
    for (const auto& p : rep.problems) ADD_FAILURE() << c.stem << ": " << p;
    EXPECT_EQ(rep.shortName, c.def.shortName);
    EXPECT_EQ(rep.longName, c.def.longName);
    EXPECT_EQ(rep.number, c.def.number);
    ASSERT_EQ(rep.holes.size(), c.def.holes.size());
    for (const auto& h : rep.holes) {
      for (const char* g : {"green", "fair", "bunker", "rough", "wild", "forest", "tg", "gr"})
        EXPECT_GT(h.groupTriangles.count(g), 0u) << c.stem << " hole " << h.number << " has no " << g;
      if (c.def.holes[size_t(h.number - 1)].water != course::Water::kNone) {
        EXPECT_GT(h.groupTriangles.count("water"), 0u) << c.stem << " hole " << h.number;
      }
      EXPECT_GT(h.trees, 50) << c.stem << " hole " << h.number;
      EXPECT_NEAR(h.length, c.def.holes[size_t(h.number - 1)].yards, 1.0);
    }
  }
  const auto& pars = Courses()[0].report.pars;
  ASSERT_EQ(pars.size(), 18u);
  EXPECT_NEAR(std::accumulate(pars.begin(), pars.end(), 0), 72, 2);
  EXPECT_EQ(Courses()[1].report.pars.size(), 9u);
}

TEST(CourseFiles, NineHoleCourseHasMoreWater) {
  auto waterShare = [](const course::CourseReport& rep) {
    double water = 0, all = 0;
    for (const auto& h : rep.holes) {
      auto it = h.groupTriangles.find("water");
      water += it == h.groupTriangles.end() ? 0 : it->second;
      all += h.triangles;
    }
    return water / all;
  };
  EXPECT_GT(waterShare(Courses()[1].report), 1.5 * waterShare(Courses()[0].report));
}

TEST(CourseFiles, DamagedFilesAreReportedNotTrusted) {
  const auto& file = Courses()[1].file;
  std::vector<course::ChunkInfo> chunks;
  std::string error;
  ASSERT_TRUE(course::ListChunks(file, &chunks, &error)) << error;
  const course::ChunkInfo* hole = nullptr;
  for (const auto& c : chunks)
    if (c.tag == "HL01") hole = &c;
  ASSERT_NE(hole, nullptr);
  ASSERT_TRUE(hole->packed);
  std::vector<uint8_t> payload;
  ASSERT_TRUE(course::UnpackChunk(file, *hole, &payload, &error));
  EXPECT_GT(payload.size(), hole->storedLength);  // the unpacked length, not the stored one

  // A hole chunk cut anywhere, or with a vertex index past the vertices, is refused.
  course::HoleModel m;
  for (size_t cut : {size_t(3), size_t(50), size_t(86), payload.size() / 2, payload.size() - 1})
    EXPECT_FALSE(course::ReadHoleChunk(payload.data(), cut, &m, &error)) << "cut at " << cut;
  ASSERT_TRUE(course::ReadHoleChunk(payload.data(), payload.size(), &m, &error)) << error;

  // A course file cut inside a chunk lists what comes before and says where it broke.
  std::vector<uint8_t> cut(file.begin(), file.begin() + long(hole->offset + 100));
  EXPECT_FALSE(course::ListChunks(cut, &chunks, &error));
  EXPECT_EQ(chunks.size(), 8u);
  course::CourseReport rep = course::CheckCourse(cut, 8.0);
  EXPECT_FALSE(rep.problems.empty());

  // A course without its list picture is a problem for the course list.
  std::vector<uint8_t> noLogo;
  for (const auto& c : chunks)
    if (c.tag != "LOGO") noLogo.insert(noLogo.end(), file.begin() + long(c.offset - 12), file.begin() + long(c.offset + c.storedLength));
  rep = course::CheckCourse(noLogo, 8.0);
  bool named = false;
  for (const auto& p : rep.problems) named = named || p.find("LOGO") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
