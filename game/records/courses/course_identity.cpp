/*
 * Loads one course file's identity chunks into the global CurrentCourse, then hands its short name
 * and total par to whatever score loaders sit in the slots. LoadCourseIdentity stores the path
 * first, because every read after it goes through ReadCurrentCourseChunk, which opens
 * CurrentCourse.path. The helpers copy text chunks with CopyChunkText and picture chunks raw. Each
 * helper frees the buffer ReadChunk returned.
 */
#include "game/records/courses/course_identity.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "game/records/chunk/chunk_file.h"
#include "game/services/app_state.h"
#include "platform/ce/text.h"
#include "platform/ce/window/window.h"

CourseIdentity CurrentCourse = {};
ScoreFileLoaders ScoreFileLoaderSlots = {nullptr, nullptr};

namespace {

// Copies a picture chunk into the identity, cut to the room kept for it.
bool ReadPicture(uint32_t tag, uint8_t* out, uint32_t* outBytes) {
  uint32_t bytes = 0;
  uint8_t* payload = ReadCurrentCourseChunk(tag, &bytes);
  if (payload == nullptr) return false;
  *outBytes = std::min<uint32_t>(bytes, kEmblemBytes);
  std::memcpy(out, payload, *outBytes);
  std::free(payload);
  return true;
}

bool ReadText(uint32_t tag, ce::WCHAR* out) {
  uint32_t bytes = 0;
  uint8_t* payload = ReadCurrentCourseChunk(tag, &bytes);
  if (payload == nullptr) return false;
  CopyChunkText(payload, bytes, out, kCourseNameChars);
  std::free(payload);
  return true;
}

}  // namespace

uint8_t* ReadCurrentCourseChunk(uint32_t tag, uint32_t* length) { return ReadChunk(CurrentCourse.path, tag, length); }

int LoadCourseIdentity(const ce::WCHAR* path) {
  ce::StrCopyW(CurrentCourse.path, kCoursePathChars, path);
  // Clearing pars first leaves missing holes at 0 when the chunk is short: a 40-byte PARS fills
  // holes 0 to 9 and the rest stay 0.
  std::memset(CurrentCourse.pars, 0, sizeof CurrentCourse.pars);

  uint32_t bytes = 0;
  uint8_t* pars = ReadCurrentCourseChunk(kTagPars, &bytes);
  if (pars == nullptr) return 0;
  ByteReader parWords(pars, bytes);
  for (uint32_t i = 0; i < kCourseHoles && parWords.Has(4); ++i) CurrentCourse.pars[i] = parWords.U32();
  std::free(pars);

  if (!ReadText(kTagSnam, CurrentCourse.shortName) || !ReadText(kTagLnam, CurrentCourse.longName)) return 0;
  uint8_t* serial = ReadCurrentCourseChunk(kTagSern, &bytes);
  if (serial == nullptr) return 0;
  // The course number is the first 16-bit word; a shorter chunk gives 0.
  CurrentCourse.number = ByteReader(serial, bytes).U16();
  std::free(serial);
  if (!ReadPicture(kTagLogf, CurrentCourse.emblem, &CurrentCourse.emblemBytes) ||
      !ReadPicture(kTagLogm, CurrentCourse.emblemMask, &CurrentCourse.emblemMaskBytes))
    return 0;

  // The total is summed only after every chunk was read, so an early return leaves par from the
  // course loaded before.
  CurrentCourse.par = 0;
  for (uint32_t par : CurrentCourse.pars) CurrentCourse.par += par;

  if (App.mainWindow != nullptr && ce::IsWindow(App.mainWindow)) {
    // Room for the prefix plus a name of a full kCourseNameChars characters.
    ce::WCHAR title[kCourseNameChars + 16];
    ce::FormatW(title, sizeof title / sizeof title[0], u"Teeline2-%s", CurrentCourse.longName);
    ce::SetWindowTextW(App.mainWindow, title);
  }
  // Each slot is tested on its own, so one loader can be plugged in without the other.
  if (ScoreFileLoaderSlots.loadCourseScores != nullptr)
    ScoreFileLoaderSlots.loadCourseScores(CurrentCourse.shortName, CurrentCourse.par);
  if (ScoreFileLoaderSlots.loadOverallScores != nullptr) ScoreFileLoaderSlots.loadOverallScores();
  return 1;
}
