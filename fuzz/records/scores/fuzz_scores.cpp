// Score files of any content: both readers take or refuse them without
// reading outside the bytes.
#include <cstdint>
#include <cstdlib>

#include "game/records/scores/score_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CourseScoreFile course;
    static OverallScoreFile overall;
    const char* reason = nullptr;
    if (!ParseCourseScoreFile(data, size, &course, &reason) && reason == nullptr) std::abort();
    if (!ParseOverallScoreFile(data, size, &overall, &reason) && reason == nullptr) std::abort();
    return 0;
}
