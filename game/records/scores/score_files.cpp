#include "game/records/scores/score_files.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/records/courses/course_identity.h"
#include "game/records/folder/game_folder.h"
#include "game/records/safefile/safe_file.h"
#include "game/records/safefile/set_aside.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"

ScoreFileSet ScoreFiles;

namespace {

// Cleared when the course's file exists but could not be read: writing the
// record held in memory would lose whatever that file holds.
bool courseFileWritable = false;
// Set when the course's file was read but is not a score file: it is set
// aside when the first new result is written, not before.
bool courseFileDamaged = false;
// Cleared when a damaged overall file could not be set aside.
bool overallFileWritable = true;

std::u16string InGameFolder(const ce::WCHAR* name) {
  ce::WCHAR* folder = GetGameFolder();
  std::u16string path = folder != nullptr ? folder : u"\\Vareded\\";
  std::free(folder);
  return path + name;
}

std::u16string CourseScorePath() { return InGameFolder(ScoreFiles.courseName) + u".sco"; }

// Room to tell an oversized file from a right-sized one.
constexpr uint32_t kReadCap = 1u << 16;

// How a score file read went: missing, there but not openable, or read.
enum ReadOutcome { kMissing, kUnreadable, kRead };

ReadOutcome ReadScoreFile(const std::u16string& path, std::vector<uint8_t>* bytes) {
  if (!FileExists(path.c_str())) return kMissing;
  if (ReadFileWhole(path.c_str(), kReadCap, bytes)) return kRead;
  // An oversized file is there and opens: it reads as a foreign one.
  ce::HANDLE file =
      ce::CreateFileW(path.c_str(), ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (file == ce::INVALID_HANDLE_VALUE) return kUnreadable;
  ce::CloseHandle(file);
  bytes->clear();
  return kRead;
}

}  // namespace

namespace {

// A score file of exactly sizeof(File) bytes starting with the magic.
bool Terminated(const ce::WCHAR (&name)[kScoreNameChars]) {
  for (ce::WCHAR c : name)
    if (c == 0) return true;
  return false;
}

bool NamesTerminated(const CourseScoreFile& f) {
  for (const HistoryEntry& e : f.history)
    if (!Terminated(e.name)) return false;
  for (const RankEntry& e : f.best)
    if (!Terminated(e.name)) return false;
  return true;
}

bool NamesTerminated(const OverallScoreFile& f) {
  for (const RankEntry& e : f.drives)
    if (!Terminated(e.name)) return false;
  return true;
}

template <typename File>
int ParseScoreFile(const uint8_t* bytes, size_t size, File* out, const char* wrongSize, const char** reason) {
  uint32_t magic = 0;
  if (size >= 4) std::memcpy(&magic, bytes, 4);
  const char* why = size != sizeof(File) ? wrongSize : magic != kScoreMagic ? "wrong magic" : nullptr;
  File file = {};
  if (why == nullptr) {
    std::memcpy(&file, bytes, sizeof file);
    if (!NamesTerminated(file)) why = "a name runs past its field";
  }
  if (reason != nullptr) *reason = why;
  if (why != nullptr) return 0;
  if (out != nullptr) *out = file;
  return 1;
}

}  // namespace

int ParseCourseScoreFile(const uint8_t* bytes, size_t size, CourseScoreFile* course, const char** reason) {
  return ParseScoreFile(bytes, size, course, "not 3988 bytes long", reason);
}

int ParseOverallScoreFile(const uint8_t* bytes, size_t size, OverallScoreFile* overall, const char** reason) {
  return ParseScoreFile(bytes, size, overall, "not 184 bytes long", reason);
}

void LoadCourseScores(const ce::WCHAR* shortName, uint32_t par) {
  ce::StrCopyW(ScoreFiles.courseName, 64, shortName != nullptr ? shortName : u"");
  ScoreFiles.courseChanged = 0;
  std::vector<uint8_t> bytes;
  const ReadOutcome outcome = ReadScoreFile(CourseScorePath(), &bytes);
  courseFileWritable = outcome != kUnreadable;
  courseFileDamaged = false;
  if (outcome == kRead && ParseCourseScoreFile(bytes.data(), bytes.size(), &ScoreFiles.course, nullptr)) return;
  // Missing or damaged: start empty; a damaged file is set aside only when
  // a real result is saved.
  courseFileDamaged = outcome == kRead;
  ScoreFiles.course = {};
  ScoreFiles.course.magic = kScoreMagic;
  ScoreFiles.course.par = par;
}

int SaveCourseScores() {
  if (ScoreFiles.courseName[0] == 0 || ScoreFiles.course.magic != kScoreMagic || !courseFileWritable) return 0;
  if (courseFileDamaged) {
    if (FileExists(CourseScorePath().c_str()) && !SetAsideDamagedFile(CourseScorePath().c_str(), nullptr)) return 0;
    courseFileDamaged = false;
  }
  if (!WriteFileWhole(CourseScorePath().c_str(), &ScoreFiles.course, sizeof ScoreFiles.course)) return 0;
  ScoreFiles.courseChanged = 0;
  return 1;
}

int LoadOverallScores() {
  if (ScoreFiles.overall.magic == kScoreMagic) return 1;
  std::vector<uint8_t> bytes;
  const ReadOutcome outcome = ReadScoreFile(InGameFolder(u"golfscore.sco"), &bytes);
  if (outcome == kUnreadable) return 0;
  overallFileWritable = true;
  if (outcome == kRead) {
    if (ParseOverallScoreFile(bytes.data(), bytes.size(), &ScoreFiles.overall, nullptr)) return 1;
    // Damaged: set aside and started afresh. The course files and the
    // registry records are other records and stay as they are.
    overallFileWritable = SetAsideDamagedFile(InGameFolder(u"golfscore.sco").c_str(), nullptr) == 1;
  }
  ScoreFiles.overall = {};
  ScoreFiles.overall.magic = kScoreMagic;
  return 1;
}

int SaveOverallScores() {
  if (ScoreFiles.overall.magic != kScoreMagic || !overallFileWritable) return 0;
  return WriteFileWhole(InGameFolder(u"golfscore.sco").c_str(), &ScoreFiles.overall, sizeof ScoreFiles.overall);
}

void InstallScoreFileLoaders() {
  ScoreFileLoaderSlots.loadCourseScores = LoadCourseScores;
  ScoreFileLoaderSlots.loadOverallScores = [] { LoadOverallScores(); };
}
