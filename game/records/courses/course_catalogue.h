// CourseCatalogue: the course files of the game folder that the start
// screens offer, and the preview (long name and "LOGO" picture) of one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/types.h"

inline constexpr size_t kCoursePathChars = 260;  // one 520-byte slot per file
inline constexpr size_t kCourseNameChars = 128;
inline constexpr size_t kPreviewBytes = 30800;
inline constexpr size_t kPreviewPixels = kPreviewBytes / 2;

struct CourseCatalogue {
  int32_t count;
  ce::WCHAR (*paths)[kCoursePathChars];  // count slots, folder + file name
  ce::WCHAR previewName[kCourseNameChars];
  int32_t previewWidth, previewHeight;
  uint16_t* previewPixels;  // kPreviewPixels, rows packed at previewWidth
};

// Lists "*.crs" of the game folder in the order the folder search gives
// them. 1 when at least one exists; 0 with count 0 otherwise (also when the
// list cannot be allocated). Paths held before are released.
int ListCourses(CourseCatalogue* catalogue);

// Reads course i's "LNAM" and "LOGO" into the preview; 1 when both were read
// and the picture could be built. On failure the previous preview stays.
int PreviewCourse(int index, CourseCatalogue* catalogue);

// Allocates the preview buffer (cleared); 1 on success.
int AllocCoursePreview(CourseCatalogue* catalogue);
// Frees the path list and the preview buffer; the record is left cleared.
void FreeCourseCatalogue(CourseCatalogue* catalogue);

// Copies a NUL-terminated UTF-16 payload of `bytes` into out (cap
// characters), stopping at the payload's end when no NUL comes first.
void CopyChunkText(const uint8_t* payload, uint32_t bytes, ce::WCHAR* out, size_t cap);
