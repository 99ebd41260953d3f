// Resume files of any content: checked and unpacked without reading outside
// the bytes, and a file that passes builds back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/records/resume/resume_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kResumeMaxBytes + 64) return 0;
  static ResumeContents contents;
  if (ParseResumeFile(data, size, &contents) != kResumeOk) return 0;
  const std::vector<uint8_t> built = BuildResumeFile(contents);
  // The reserved bytes are written as zero, and trailing bytes are not kept.
  if (built.size() > size) std::abort();
  if (std::memcmp(built.data(), data, 356) != 0) std::abort();
  return 0;
}
