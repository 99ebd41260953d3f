/*
 * Builds the shared test inputs once per test program and hands out references to them, each kept
 * in a function-local static made on first use. Courses loads the two course sources, builds each
 * file and checks it against the common texture set, so its first call also makes that set.
 * BuiltDataFile reads a file from the build's data folder.
 */
#include "tests/tools/course/course_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/course/art.h"
#include "tools/course/object_library.h"
#include "tools/course/texture_set.h"

namespace course_test {

const std::vector<GeneratedCourse>& Courses() {
  static const std::vector<GeneratedCourse> courses = [] {
    std::vector<GeneratedCourse> out;
    for (const char* stem : {"meadowbrook", "lakeside"}) {
      GeneratedCourse c;
      c.stem = stem;
      std::string error;
      std::string path = std::string(TEEL_SOURCE_DIR) + "/assets/courses/" + stem + ".course";
      // A failed load is recorded as a test failure without stopping, and the build below still
      // runs on whatever c.def holds.
      EXPECT_TRUE(course::LoadCourseDef(path, &c.def, &error)) << error;
      c.file = course::BuildCourse(c.def).file;
      c.report = course::CheckCourse(c.file, 1.0, &CommonTextureSet());
      out.push_back(std::move(c));
    }
    return out;
  }();
  return courses;
}

const std::vector<uint8_t>& CommonTextureSet() {
  static const std::vector<uint8_t> set = course::WriteTextureSet(course::CommonTextures(1));
  return set;
}

const std::vector<uint8_t>& ObjectLibraryFile() {
  static const std::vector<uint8_t> lib = course::WriteObjectLibrary();
  return lib;
}

std::vector<uint8_t> BuiltDataFile(const std::string& name) {
  std::ifstream f(std::string(TEEL_BINARY_DIR) + "/data/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

}  // namespace course_test
