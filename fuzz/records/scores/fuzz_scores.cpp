// Score files of any content, and then the records kept in them: both files
// are loaded from a scratch device as the game loads them, and a script of
// what a round does with them runs on what was loaded (history look-ups and
// new totals, best rounds and longest drives, the end of a round, the
// scoreboard's order and high-score page, saving and loading back).
//
// Input: course file length (LE16, 0xFFFF: no file), overall file length
// (LE16, the same), the course's par (one byte), flags (bit 0: the local
// player "Ann" is the network user), the two files' bytes, then the script
// (score_script.h).
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/records/scores/score_script.h"
#include "game/media/font/bitmap_font.h"
#include "game/records/courses/course_identity.h"
#include "game/records/safefile/safe_file.h"
#include "game/records/scores/rank_table.h"
#include "game/records/scores/reset_records.h"
#include "game/records/scores/score_files.h"
#include "game/services/media_hooks.h"
#include "game/services/settings.h"
#include "platform/ce/clock.h"
#include "platform/ce/device.h"
#include "platform/ce/file.h"

namespace {

int64_t fakeNow = 1016100000;

std::string scratch;

void RemoveScratch() {
  if (!scratch.empty()) std::system(("rm -rf '" + scratch + "'").c_str());
}

bool Ready() {
  // Every save syncs its file: in memory that costs nothing, on a disk it
  // would bound the run to a few dozen inputs a second.
  char shm[] = "/dev/shm/teel-fuzz-scores-XXXXXX";
  char tmp[] = "/tmp/teel-fuzz-scores-XXXXXX";
  const char* tmpl = ::mkdtemp(shm) != nullptr ? shm : ::mkdtemp(tmp);
  if (tmpl == nullptr) std::abort();
  scratch = tmpl;
  std::atexit(RemoveScratch);
  ce::SetDeviceRoot(scratch);
  ce::MakeHostDirs(scratch + "/fs/Vareded");
  ce::SetTimeSource([]() -> int64_t { return fakeNow; });
  // The high-score page draws with the shell's font.
  std::ifstream in(TEEL_FUZZ_FONT, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Media.verdanaFont = CreateFont();
  if (LoadFontFromBytes(Media.verdanaFont, bytes.data(), bytes.size()) != 1) std::abort();
  InstallScoreFileLoaders();
  return true;
}

constexpr size_t kNoFile = 0xFFFF;

// Puts the bytes as the file, or leaves no file when `wanted` is kNoFile.
void PlaceFile(const char16_t* path, size_t wanted, const uint8_t* bytes, size_t size) {
  if (wanted == kNoFile) {
    ce::DeleteFileW(path);
  } else if (!WriteFileWhole(path, bytes, static_cast<uint32_t>(size))) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = Ready();
  (void)ready;
  // The plain readers see the whole input as one file.
  const char* reason = nullptr;
  static CourseScoreFile course;
  static OverallScoreFile overall;
  if (!ParseCourseScoreFile(data, size, &course, &reason) && reason == nullptr) std::abort();
  if (!ParseOverallScoreFile(data, size, &overall, &reason) && reason == nullptr) std::abort();

  if (size < 6) return 0;
  ScriptReader in{data + 6, data + size};
  const size_t courseWanted = data[0] | data[1] << 8;
  const size_t overallWanted = data[2] | data[3] << 8;
  const uint32_t par = data[4];
  const bool networkUser = data[5] & 1;
  size_t courseBytes = 0, overallBytes = 0;
  const uint8_t* courseFile = in.Take(courseWanted == kNoFile ? 0 : courseWanted, &courseBytes);
  const uint8_t* overallFile = in.Take(overallWanted == kNoFile ? 0 : overallWanted, &overallBytes);

  // Every input starts from the same device: no records, no score files.
  fakeNow = 1016100000;
  ScoreFiles.recordsBlocked = 0;
  ResetRecords();
  ScoreFiles.overall = {};
  CurrentCourse = {};
  CurrentCourse.number = 7;
  if (networkUser) WriteRegString(ce::HKEY_LOCAL_MACHINE, kGameKey, u"NetworkUser", u"Ann");
  PlaceFile(u"\\Vareded\\meadow.sco", courseWanted, courseFile, courseBytes);
  PlaceFile(u"\\Vareded\\golfscore.sco", overallWanted, overallFile, overallBytes);
  LoadCourseScores(u"meadow", par);
  if (!LoadOverallScores()) std::abort();

  RunScoreScript(&in, &fakeNow);
  return 0;
}
