/*
 * Holds the statistics' display names and units, and parses and looks up the course names given
 * with --course. ParseCourseNaming turns the user's 1-based number into a 0-based index.
 * CourseNamed falls back to "Course N" when no naming is configured.
 */
#include "server/rankings/names.h"

#include <charconv>

#include "server/rankings/categories.h"

namespace server {

namespace {

constexpr uint32_t kFigureScale = 1000;
constexpr uint32_t kMaxPar = 200;
constexpr size_t kMaxCourseName = 64;

// Keep the order in step with migration step 4, which turned the standings
// kept before over to it.
const StatisticNaming kStatistics[kStatisticCount] = {
    {"Average round", "strokes", kFigureScale, true},   {"Longest drive", "yd", kFigureScale, false},
    {"Putts per hole", "putts", kFigureScale, true},    {"Greens in regulation", "%", kFigureScale, false},
    {"Fairways hit", "%", kFigureScale, false},         {"Rounds played", "rounds", 1, false},
};

bool Number(std::string_view text, uint32_t* out) {
  // from_chars accepts no sign, space or leading "+". The end and empty checks refuse trailing
  // text and empty fields.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// An index past the table falls back to the last statistic rather than reading beyond it.
const StatisticNaming& StatisticNamed(uint32_t k) { return kStatistics[k < kStatisticCount ? k : kStatisticCount - 1]; }

bool ParseCourseNaming(const std::string& text, CourseNaming* out, std::string* error) {
  // When there is no first colon, `second` is also npos, so the single test below refuses the
  // text.
  size_t first = text.find(':'), second = first == std::string::npos ? first : text.find(':', first + 1);
  uint32_t number = 0, par = 0;
  // The name is everything after the second colon, so it may itself hold colons. For example,
  // "1:72:Meadowbrook Links" gives index 0, par 72, and that name.
  if (second == std::string::npos || !Number(std::string_view(text).substr(0, first), &number) ||
      !Number(std::string_view(text).substr(first + 1, second - first - 1), &par) || number < 1 ||
      number > kMaxCourses || par > kMaxPar || second + 1 == text.size() || text.size() - second - 1 > kMaxCourseName) {
    *error = "a course is named as NUMBER:PAR:NAME (number 1 to " + std::to_string(kMaxCourses) + ", par 0 to " +
             std::to_string(kMaxPar) + ", a name of up to " + std::to_string(kMaxCourseName) + " bytes): \"" + text +
             "\"";
    return false;
  }
  *out = {number - 1, par, text.substr(second + 1)};
  return true;
}

CourseNaming CourseNamed(const std::vector<CourseNaming>& courses, uint32_t course) {
  for (const CourseNaming& c : courses)  // bounded by the configuration
    if (c.course == course) return c;
  // An unnamed index 4 is shown as "Course 5" with par 0.
  return {course, 0, "Course " + std::to_string(course + 1)};
}

}  // namespace server
