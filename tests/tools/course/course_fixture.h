// The generated course data, built once per test program from the sources
// in assets/courses/ exactly as the build makes it.
#pragma once

#include <string>
#include <vector>

#include "tools/course/course_build.h"
#include "tools/course/course_check.h"
#include "tools/course/course_def.h"

namespace course_test {

struct GeneratedCourse {
  std::string stem;  // "meadowbrook" for assets/courses/meadowbrook.course
  course::CourseDef def;
  std::vector<uint8_t> file;
  // Read back through the game's readers, ground checked every yard.
  course::CourseReport report;
};

const std::vector<GeneratedCourse>& Courses();
const std::vector<uint8_t>& CommonTextureSet();
const std::vector<uint8_t>& ObjectLibraryFile();

// The file the build wrote into its data folder, or empty when absent.
std::vector<uint8_t> BuiltDataFile(const std::string& name);

}  // namespace course_test
