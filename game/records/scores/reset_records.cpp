/*
 * Wipes stored records. ResetRecordsUnlessCurrent reads "VER" under the game's key and calls
 * ResetRecords when that value is missing, is not a 4-byte DWORD, or is not 101. ResetRecords
 * deletes five registry values and every .gam and .sco file of the game folder, then clears the
 * score files held in memory.
 */
#include "game/records/scores/reset_records.h"

#include <cstdlib>
#include <string>

#include "game/records/folder/game_folder.h"
#include "game/records/scores/score_files.h"
#include "game/services/settings.h"
#include "platform/ce/file.h"
#include "platform/ce/registry.h"

namespace {

void DeleteMatching(const std::u16string& folder, const ce::WCHAR* pattern) {
  ce::WIN32_FIND_DATAW found = {};
  ce::HANDLE search = ce::FindFirstFileW((folder + pattern).c_str(), &found);
  if (search == ce::INVALID_HANDLE_VALUE) return;
  // The search lists the folder once, so deleting while walking it is safe.
  do {
    // Only files are deleted; matching folders are skipped.
    if (!(found.dwFileAttributes & ce::FILE_ATTRIBUTE_DIRECTORY)) ce::DeleteFileW((folder + found.cFileName).c_str());
  } while (ce::FindNextFileW(search, &found));
  ce::FindClose(search);
}

}  // namespace

void ResetRecords() {
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, kGameKey, 0, ce::KEY_ALL_ACCESS, &key) == ce::ERROR_SUCCESS) {
    for (const ce::WCHAR* name : {u"NetworkUser", u"UDHS", u"UDLH", u"UDSTUT", u"UDST"}) ce::RegDeleteValueW(key, name);
    ce::RegCloseKey(key);
  }
  ce::WCHAR* folderText = GetGameFolder();
  // Without a game folder, the same fixed folder that the score files fall back to is used.
  const std::u16string folder = folderText != nullptr ? folderText : u"\\Vareded\\";
  std::free(folderText);
  DeleteMatching(folder, u"*.gam");
  DeleteMatching(folder, u"*.sco");
  // Par is kept and the magic restored when a course is loaded, since SaveCourseScores refuses a
  // course record without the magic.
  const uint32_t par = ScoreFiles.course.par;
  ScoreFiles.course = {};
  if (ScoreFiles.courseName[0] != 0) {
    ScoreFiles.course.magic = kScoreMagic;
    ScoreFiles.course.par = par;
  }
  ScoreFiles.overall = {};
}

void ResetRecordsUnlessCurrent() {
  ce::DWORD type = 0;
  ce::DWORD size = 0;
  void* value = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"VER", &type, &size);
  const bool current =
      value != nullptr && type == ce::REG_DWORD && size == 4 && *static_cast<const uint32_t*>(value) == 101;
  std::free(value);
  if (!current) ResetRecords();
}
