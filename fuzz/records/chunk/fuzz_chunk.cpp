// Chunked record files of any content: every course chunk is looked up, and
// a found picture goes through the course-picture conversion.
#include <cstdint>
#include <cstdlib>

#include "game/records/chunk/chunk_file.h"
#include "game/records/courses/course_catalogue.h"
#include "game/records/courses/course_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const uint32_t tags[] = {kTagPars, kTagSnam, kTagLnam, kTagSern, kTagLogo, kTagLogf, kTagLogm};
  for (uint32_t tag : tags) {
    uint32_t length = 0;
    uint8_t* payload = ReadChunkMemory(data, static_cast<uint32_t>(size), tag, &length);
    if (payload == nullptr) continue;
    if (tag == kTagLogo) {
      static uint16_t pixels[kPreviewPixels];
      int width = 0;
      int height = 0;
      CoursePictureToPixels(payload, length, pixels, kPreviewPixels, &width, &height);
    } else if (tag == kTagLnam) {
      ce::WCHAR name[kCourseNameChars];
      CopyChunkText(payload, length, name, kCourseNameChars);
    }
    std::free(payload);
  }
  return 0;
}
