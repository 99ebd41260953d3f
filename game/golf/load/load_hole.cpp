/*
 * Loads a hole by reading its chunk from the current course and the object library file from the
 * game folder, passing both to BuildHole, and then resetting the ball onto the tee. Build frees
 * the chunk on every path once it has been read, and the library vector is destroyed when Build
 * returns.
 */
#include "game/golf/load/load_hole.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "game/golf/ball/settle.h"
#include "game/golf/hole/hole_build.h"
#include "game/records/courses/course_identity.h"
#include "game/records/folder/game_folder.h"
#include "platform/ce/file.h"
#include "platform/ce/handle.h"

namespace {

constexpr uint32_t kLibraryLimit = 16u << 20;  // far above any object library

bool ReadLibrary(std::vector<uint8_t>* out) {
  ce::WCHAR* folder = GetGameFolder();
  if (!folder) return false;
  std::u16string path(folder);
  std::free(folder);
  path += u"odata.bno";
  ce::HANDLE f =
      ce::CreateFileW(path.c_str(), ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return false;
  ce::DWORD high = 0;
  const ce::DWORD size = ce::GetFileSize(f, &high);
  // A size that needs the high word, an empty file, or one over the limit is refused before
  // anything is allocated.
  bool ok = high == 0 && size > 0 && size <= kLibraryLimit;
  if (ok) {
    out->resize(size);
    ce::DWORD got = 0;
    // A short read counts as a failure.
    ok = ce::ReadFile(f, out->data(), size, &got, nullptr) && got == size;
  }
  ce::CloseHandle(f);
  return ok;
}

HoleLoadFailure Build(int number, const TextureTable& textures, Hole* h) {
  uint32_t length = 0;
  uint8_t* chunk = ReadCurrentCourseChunk(HoleChunkTag(number), &length);
  if (!chunk) return HoleLoadFailure::kNoHoleChunk;
  std::vector<uint8_t> library;
  HoleLoadFailure failure = HoleLoadFailure::kNoObjectLibrary;
  if (ReadLibrary(&library)) {
    const bool built = BuildHole(number, HoleSource{chunk, length, library.data(), library.size(), &textures}, h);
    failure = built ? HoleLoadFailure::kNone : HoleLoadFailure::kBadHole;
  }
  std::free(chunk);
  return failure;
}

}  // namespace

HoleLoadResult LoadHole(int number, const TextureTable& textures, Hole* h, Ball* ball) {
  // Numbers below 1 load hole 1, and the result reports that clamped number.
  if (number < 1) number = 1;
  HoleLoadResult result;
  result.hole = number;
  result.failure = Build(number, textures, h);
  // On failure the ball is left untouched.
  if (!result) return result;
  ResetBall(ball);
  SetHole(ball, *h);
  PlaceBall(ball, TeePosition(*h));
  UpdateLie(ball);
  return result;
}
