/*
 * Reads the chosen chunks of a course file one at a time, each held in a HeldChunk that frees its
 * buffer when its block ends, early returns included. Pictures are built first. When a later step
 * fails, the fail lambda releases whichever bitmaps were already built before returning 0, so a
 * failed query leaves no bitmap for the caller to release.
 */
#include "game/records/courses/query_course_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/records/chunk/chunk_file.h"
#include "game/records/courses/course_catalogue.h"
#include "platform/ce/text.h"

namespace {

// A chunk held for the length of one query.
struct HeldChunk {
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  HeldChunk(const ce::WCHAR* path, uint32_t tag) { bytes = ReadChunk(path, tag, &size); }
  ~HeldChunk() { std::free(bytes); }
  HeldChunk(const HeldChunk&) = delete;
  HeldChunk& operator=(const HeldChunk&) = delete;
};

}  // namespace

int QueryCourseFile(const ce::WCHAR* path, ce::HDC, GdiBitmap* picture, GdiBitmap* picturePair, ce::WCHAR* longName,
                    uint32_t* nameChars, uint32_t* par, uint32_t* number) {
  bool builtPicture = false;
  bool builtPair = false;
  auto fail = [&]() {
    if (builtPicture) ReleaseBitmap(picture);
    if (builtPair) ReleaseBitmap(picturePair);
    return 0;
  };
  if (picture != nullptr) {
    HeldChunk logo(path, kTagLogo);
    // Zeroed before loading, so a failed load leaves no stale handles; fail releases it only once
    // builtPicture is set.
    std::memset(picture, 0, sizeof *picture);
    if (logo.bytes == nullptr || !LoadBitmapFiles(picture, logo.bytes, logo.size, nullptr, 0)) return fail();
    builtPicture = true;
  }
  if (picturePair != nullptr) {
    HeldChunk emblem(path, kTagLogf);
    HeldChunk mask(path, kTagLogm);
    std::memset(picturePair, 0, sizeof *picturePair);
    if (emblem.bytes == nullptr || mask.bytes == nullptr ||
        !LoadBitmapFiles(picturePair, emblem.bytes, emblem.size, mask.bytes, mask.size))
      return fail();
    builtPair = true;
  }
  if (longName != nullptr && nameChars != nullptr) {
    HeldChunk name(path, kTagLnam);
    if (name.bytes == nullptr) return fail();
    // The cap is forced to at least 1 so the terminator always has a slot; a cap of 1 returns an
    // empty name and a length of 0.
    CopyChunkText(name.bytes, name.size, longName, std::max<uint32_t>(*nameChars, 1));
    *nameChars = static_cast<uint32_t>(ce::StrLenW(longName));
  }
  if (par != nullptr) {
    HeldChunk pars(path, kTagPars);
    if (pars.bytes == nullptr) return fail();
    *par = 0;
    // i < 72 reads at most 18 little-endian words, one per hole; a 40-byte chunk sums 10 of them.
    for (uint32_t i = 0; i + 4 <= pars.size && i < 72; i += 4)
      *par += pars.bytes[i] | pars.bytes[i + 1] << 8 | pars.bytes[i + 2] << 16 | uint32_t(pars.bytes[i + 3]) << 24;
  }
  if (number != nullptr) {
    HeldChunk serial(path, kTagSern);
    if (serial.bytes == nullptr) return fail();
    *number = serial.size >= 2 ? static_cast<uint32_t>(serial.bytes[0] | serial.bytes[1] << 8) : 0;
  }
  return 1;
}
