/*
 * Loads a hole for play from the device's files. It reads the hole's chunk from the current course
 * and the whole object library file from the game folder, then builds the Hole from both. The
 * chunk is freed on every path once it has been read, and the library buffer lives only for the
 * build. On any failure, the hole number is formatted into a message shown in the exception box.
 */
#include "game/golf/hole/load_hole.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "game/golf/ball/settle.h"
#include "game/golf/hole/hole_build.h"
#include "game/records/courses/course_identity.h"
#include "game/records/folder/game_folder.h"
#include "game/shell/error_report.h"
#include "game/shell/format_message.h"
#include "platform/ce/clock.h"
#include "platform/ce/file.h"
#include "platform/ce/handle.h"
#include "platform/ce/random.h"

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
  // Refuses a file with a nonzero high size word (4 GiB or more), an empty file or one over 16 MiB
  // before anything is allocated.
  bool ok = high == 0 && size > 0 && size <= kLibraryLimit;
  if (ok) {
    out->resize(size);
    ce::DWORD got = 0;
    ok = ce::ReadFile(f, out->data(), size, &got, nullptr) && got == size;
  }
  ce::CloseHandle(f);
  return ok;
}

bool Build(int number, const TextureTable& textures, Hole* h) {
  uint32_t length = 0;
  uint8_t* chunk = ReadCurrentCourseChunk(HoleChunkTag(number), &length);
  if (!chunk) return false;
  std::vector<uint8_t> library;
  bool ok = ReadLibrary(&library);
  if (ok) {
    // The wind of every hole is new: seeded from the clock, as the round expects.
    ce::SeedRandom(ce::GetTickCount());
    ok = BuildHole(number, HoleSource{chunk, length, library.data(), library.size(), &textures}, h);
  }
  std::free(chunk);
  return ok;
}

}  // namespace

bool LoadHole(int number, const TextureTable& textures, Hole* h, Ball* ball) {
  if (number < 1) number = 1;
  if (!Build(number, textures, h)) {
    char text[64];
    FormatMessageText(text, sizeof text, "Can't Load Hole [%d]", number);
    ce::WCHAR wide[64];
    size_t i = 0;
    // Widens the ASCII text byte by byte into the WCHAR buffer, stopping at 63 characters so the
    // terminator always fits.
    for (; text[i] && i + 1 < 64; ++i) wide[i] = static_cast<ce::WCHAR>(static_cast<unsigned char>(text[i]));
    wide[i] = 0;
    ShowExceptionBox(wide);
    return false;
  }
  // The ball is reset and put on the tee only after a successful build, so a failed load leaves it
  // as it was.
  ResetBall(ball);
  SetHole(ball, *h);
  PlaceBall(ball, TeePosition(*h));
  UpdateLie(ball);
  return true;
}
