// What golfers read for each ranking: the statistics' names and units as
// the game defines them, and course names from the server's configuration
// (a course nobody named is "Course N", N counted from 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct StatisticNaming {
  const char* title;
  const char* unit;   // "" when the figure is a plain count
  uint32_t divisor;   // the game sends figures 1-5 times 1000
  bool lower_first;   // fewer strokes or putts rank higher; 0 is then no figure yet
};

// Statistic k = 0 ... 5, in the order of the game's items 0x40002110 + 16 k.
const StatisticNaming& StatisticNamed(uint32_t k);

struct CourseNaming {
  uint32_t course = 0;  // the ranking's course index (0 is shown as course 1)
  uint32_t par = 0;     // 0: not known
  std::string name;
};

// "NUMBER:PAR:NAME", NUMBER counted from 1 as golfers see it, PAR 0 when
// not known; false (and `error` set) when the text is not of that form.
bool ParseCourseNaming(const std::string& text, CourseNaming* out, std::string* error);

// The configured naming of a course, or "Course N" with par 0.
CourseNaming CourseNamed(const std::vector<CourseNaming>& courses, uint32_t course);

}  // namespace server
