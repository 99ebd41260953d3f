// The course tools' readers on bytes of any content: the course source
// text, a chunk file with every chunk unpacked, and hole chunks read
// strictly (both as a whole input and as any chunk's payload), a hole
// loaded ready to draw, the whole course check over it, and the object
// library check.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/course/chunk_file.h"
#include "tools/course/course_check.h"
#include "tools/course/course_def.h"
#include "tools/course/hole_chunk.h"
#include "tools/course/hole_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  std::string error;

  course::CourseDef def;
  course::ParseCourseDef(std::string(reinterpret_cast<const char*>(data), size), &def, &error);

  course::HoleModel model;
  course::ReadHoleChunk(data, size, &model, &error);

  const std::vector<uint8_t> file(data, data + size);
  std::vector<course::ChunkInfo> chunks;
  course::ListChunks(file, &chunks, &error);
  for (const auto& chunk : chunks) {
    std::vector<uint8_t> payload;
    if (!course::UnpackChunk(file, chunk, &payload, &error)) continue;
    course::HoleModel hole;
    course::ReadHoleChunk(payload.data(), payload.size(), &hole, &error);
  }
  // A hole made ready to draw, as teeltool render and the benchmarks load it.
  for (int hole : {1, 2}) {
    course::HoleScene scene;
    course::LoadHoleScene(file, hole, {}, {}, &scene, &error);
  }
  // The whole course check, with the game's readers and a coarse ground walk.
  course::CheckCourse(file, 25.0);
  course::CheckObjectLibrary(file);
  return 0;
}
