/*
 * Lists the course files of the game folder and builds a preview of one of them. ListCourses
 * searches the folder twice: the first pass only counts "*.crs" matches, and the second fills a
 * calloc'd block of fixed 260-character path slots. PreviewCourse needs both the list and the
 * pixel buffer from AllocCoursePreview; without either it returns 0. It reads a listed file's LNAM
 * and LOGO chunks, then turns the picture into packed 16-bit pixels. FreeCourseCatalogue releases
 * both blocks and zeroes the record.
 */
#include "game/records/courses/course_catalogue.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/records/chunk/chunk_file.h"
#include "game/records/courses/course_picture.h"
#include "game/records/folder/game_folder.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"

namespace {

// Calls visit for each "*.crs" of the folder; returns how many there were.
template <typename Visit>
int WalkCourseFiles(const std::u16string& folder, Visit visit) {
  ce::WIN32_FIND_DATAW found{};
  ce::HANDLE search = ce::FindFirstFileW((folder + u"*.crs").c_str(), &found);
  // A search that finds nothing returns INVALID_HANDLE_VALUE, which counts as zero files and
  // leaves no handle to close.
  if (search == ce::INVALID_HANDLE_VALUE) return 0;
  int n = 0;
  do {
    // visit gets the index before it is incremented, so the storing pass uses it as the slot
    // number: 0 for the first match, 1 for the second.
    visit(n, found.cFileName);
    ++n;
  } while (ce::FindNextFileW(search, &found));
  ce::FindClose(search);
  return n;
}

}  // namespace

void CopyChunkText(const uint8_t* payload, uint32_t bytes, ce::WCHAR* out, size_t cap) {
  size_t n = 0;
  // Reads little-endian UTF-16 units two bytes at a time, and n + 1 < cap keeps one slot for the
  // terminator. With bytes 7 and cap 128, only i = 0, 2 and 4 run, giving at most three
  // characters; the odd last byte is ignored.
  for (uint32_t i = 0; i + 1 < bytes && n + 1 < cap; i += 2) {
    ce::WCHAR c = static_cast<ce::WCHAR>(payload[i] | payload[i + 1] << 8);
    if (c == 0) break;
    out[n++] = c;
  }
  out[n] = 0;
}

int ListCourses(CourseCatalogue* catalogue) {
  // Releasing first lets ListCourses run again on the same record; after FreeCourseCatalogue paths
  // is null and free does nothing.
  std::free(catalogue->paths);
  catalogue->paths = nullptr;
  catalogue->count = 0;
  ce::WCHAR* folderText = GetGameFolder();
  if (folderText == nullptr) return 0;
  const std::u16string folder = folderText;
  std::free(folderText);

  int count = WalkCourseFiles(folder, [](int, const ce::WCHAR*) {});
  if (count == 0) return 0;
  using PathSlot = ce::WCHAR[kCoursePathChars];
  // calloc zeroes every slot, so a slot the second pass never reaches holds an empty string.
  auto* paths = static_cast<PathSlot*>(std::calloc(count, sizeof(PathSlot)));
  if (paths == nullptr) return 0;
  // A file added between the two searches is not listed: the list has
  // room for the first count only.
  int stored = WalkCourseFiles(folder, [&](int i, const ce::WCHAR* name) {
    if (i >= count) return;
    ce::StrCopyW(paths[i], kCoursePathChars, folder.c_str());
    ce::StrCatW(paths[i], kCoursePathChars, name);
  });
  catalogue->paths = paths;
  // If files vanished between the passes, stored is smaller and only the slots it filled are
  // counted.
  catalogue->count = stored < count ? stored : count;
  return catalogue->count > 0 ? 1 : 0;
}

int PreviewCourse(int index, CourseCatalogue* catalogue) {
  if (index < 0 || index >= catalogue->count || catalogue->paths == nullptr || catalogue->previewPixels == nullptr)
    return 0;
  const ce::WCHAR* path = catalogue->paths[index];
  uint32_t nameBytes = 0;
  uint8_t* name = ReadChunk(path, kTagLnam, &nameBytes);
  uint32_t logoBytes = 0;
  uint8_t* logo = name != nullptr ? ReadChunk(path, kTagLogo, &logoBytes) : nullptr;
  int width = 0;
  int height = 0;
  bool built = logo != nullptr &&
               CoursePictureToPixels(logo, logoBytes, catalogue->previewPixels, kPreviewPixels, &width, &height);
  if (built) {
    CopyChunkText(name, nameBytes, catalogue->previewName, kCourseNameChars);
    catalogue->previewWidth = width;
    catalogue->previewHeight = height;
  }
  std::free(name);
  std::free(logo);
  return built ? 1 : 0;
}

int AllocCoursePreview(CourseCatalogue* catalogue) {
  std::free(catalogue->previewPixels);
  catalogue->previewPixels = static_cast<uint16_t*>(std::calloc(kPreviewPixels, sizeof(uint16_t)));
  catalogue->previewWidth = 0;
  catalogue->previewHeight = 0;
  return catalogue->previewPixels != nullptr ? 1 : 0;
}

void FreeCourseCatalogue(CourseCatalogue* catalogue) {
  std::free(catalogue->paths);
  std::free(catalogue->previewPixels);
  std::memset(catalogue, 0, sizeof *catalogue);
}
