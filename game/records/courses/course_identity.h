// CourseIdentity: the course of the running game (new round or saved game),
// to which every round, saved game and score file refers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/records/courses/course_catalogue.h"
#include "platform/ce/types.h"

inline constexpr size_t kCourseHoles = 18;
inline constexpr size_t kEmblemBytes = 2048;

struct CourseIdentity {
  ce::WCHAR path[kCoursePathChars];
  ce::WCHAR shortName[kCourseNameChars];
  ce::WCHAR longName[kCourseNameChars];
  uint32_t number;
  uint32_t par;
  uint32_t pars[kCourseHoles];
  uint8_t emblem[kEmblemBytes];  // raw "LOGF"
  uint32_t emblemBytes;
  uint8_t emblemMask[kEmblemBytes];  // raw "LOGM"
  uint32_t emblemMaskBytes;
};

// The one course of the running game, which every record of it refers to.
extern CourseIdentity CurrentCourse;

// Loading the score files of the course (by short name and par) and the
// overall score file: the last step of LoadCourseIdentity. Null until the
// score files are part of the game; then nothing is loaded.
struct ScoreFileLoaders {
  void (*loadCourseScores)(const ce::WCHAR* shortName, uint32_t par);
  void (*loadOverallScores)();
};
// Routine slots: the score files plug in at start-up, from above.
extern ScoreFileLoaders ScoreFileLoaderSlots;

// Reads "PARS", "SNAM", "LNAM", "SERN", "LOGF" and "LOGM" of the course file
// into CurrentCourse, sets the main window's title to "Teeline2-<long name>"
// and loads the score files. 1 on success; 0 when a chunk is missing (the
// path stays remembered, the rest is not to be relied on).
int LoadCourseIdentity(const ce::WCHAR* path);

// A chunk of the current course's file (ReadChunk on CurrentCourse.path).
uint8_t* ReadCurrentCourseChunk(uint32_t tag, uint32_t* length);
