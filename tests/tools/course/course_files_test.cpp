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

TEST(CourseFiles, DefinitionErrorsNameTheLine) {
  const std::string head = "short A\nlong A Course\n";
  const struct {
    const char* text;
    const char* says;
  } kCases[] = {
      {"hole 1 4 380 0 none 1 2\n", "short and long"},
      {"short A\nlong A\nhole 2 4 380 0 none 1 2\n", "line 3: holes must be numbered"},
      {"short A\nlong A\nhole 1 6 380 0 none 1 2\n", "line 3: par"},
      {"short A\nlong A\nhole 1 4 380 0 swamp 1 2\n", "line 3: unknown water kind 'swamp'"},
      {"short A\nlong A\nhole 1 4 380\n", "line 3: hole needs"},
      {"short A\nlong A\ncolour 1 2 3\n", "line 3: unknown key 'colour'"},
      {"short A\nlong A\n", "1 to 18 holes"},
  };
  for (const auto& c : kCases) {
    course::CourseDef def;
    std::string error;
    EXPECT_FALSE(course::ParseCourseDef(c.text, &def, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  course::CourseDef def;
  std::string error;
  ASSERT_TRUE(course::ParseCourseDef(head + "short  Trail   # the short name\nhole 1 3 150 0 lake 0 1\n", &def, &error))
      << error;
  EXPECT_EQ(def.shortName, "Trail");
}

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

  // Changed bytes anywhere in a hole chunk or in the course's first chunks
  // give an answer or a problem, never a read past the bytes.
  uint64_t state = 12345;
  auto next = [&state] { return state = state * 6364136223846793005ull + 1442695040888963407ull; };
  for (int i = 0; i < 300; ++i) {
    std::vector<uint8_t> bad = payload;
    bad[size_t(next() >> 33) % bad.size()] ^= uint8_t(1 + (next() >> 60));
    bad[size_t(next() >> 33) % 400] = uint8_t(next() >> 56);
    course::ReadHoleChunk(bad.data(), bad.size(), &m, &error);
    std::vector<uint8_t> head(file.begin(), file.begin() + long(hole->offset - 12));
    head[size_t(next() >> 33) % head.size()] ^= uint8_t(1 + (next() >> 60));
    course::CheckCourse(head, 8.0);
  }

  // Ground textures missing from the common set are named.
  std::vector<course::Texture> skyOnly = {course::Texture("mountain", 4, 4)};
  std::vector<uint8_t> thinSet = course::WriteTextureSet(skyOnly);
  rep = course::CheckCourse(file, 8.0, &thinSet);
  bool textureNamed = false;
  for (const auto& p : rep.problems) textureNamed = textureNamed || p.find("no texture") != std::string::npos;
  EXPECT_TRUE(textureNamed);

  // A course without its list picture is a problem for the course list.
  std::vector<uint8_t> noLogo;
  for (const auto& c : chunks)
    if (c.tag != "LOGO")
      noLogo.insert(noLogo.end(), file.begin() + long(c.offset - 12), file.begin() + long(c.offset + c.storedLength));
  rep = course::CheckCourse(noLogo, 8.0);
  bool named = false;
  for (const auto& p : rep.problems) named = named || p.find("LOGO") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST(CourseFiles, AnObjectLibraryCutOrOvercountedIsRefused) {
  const std::vector<uint8_t>& lib = course_test::ObjectLibraryFile();
  course::ObjectLibrary read;
  std::string error;
  ASSERT_TRUE(course::ReadObjectLibrary(lib.data(), lib.size(), &read, &error)) << error;
  // Cut inside the header or a name, the reader used to run off the end and
  // still answer yes.
  for (size_t cut = 0; cut < lib.size(); ++cut)
    EXPECT_FALSE(course::ReadObjectLibrary(lib.data(), cut, &read, &error)) << "cut at " << cut;
  const std::vector<uint8_t> headerOnly(lib.begin(), lib.begin() + 8);
  EXPECT_EQ(course::CheckObjectLibrary(headerOnly), std::vector<std::string>{"the file is cut short"});
  // A texture-name count (header word 7) whose double passes the int range.
  std::vector<uint8_t> overcounted = lib;
  for (int i = 0; i < 4; ++i) overcounted[4 + 7 * 4 + size_t(i)] = i == 3 ? 0x7F : 0xFF;
  EXPECT_FALSE(course::ReadObjectLibrary(overcounted.data(), overcounted.size(), &read, &error));
}

}  // namespace
