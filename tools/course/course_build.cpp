/*
 * Serializes a CourseDef in a fixed chunk order: the pars, the two names and the number, then the
 * three pictures and the packed course texture set, then one packed HLnn chunk per hole. Each hole
 * is planned and meshed once, and that same layout and mesh both go into the file and come back
 * for previews.
 */
#include "tools/course/course_build.h"

#include <cstdio>

#include "tools/course/art.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"
#include "common/bytes/byte_writer.h"
#include "tools/course/logo.h"
#include "tools/course/texture_set.h"

namespace course {

BuiltCourse BuildCourse(const CourseDef& def) {
  BuiltCourse out;
  ChunkWriter file;
  ByteWriter pars, shortName, longName, number;
  for (const HoleDef& h : def.holes) pars.U32(uint32_t(h.par));
  shortName.Wide(def.shortName);
  longName.Wide(def.longName);
  // SERN stores 16 bits; ParseCourseDef keeps the number within 0..65535.
  number.U16(uint32_t(def.number));
  file.Add("PARS", pars.bytes, false);
  file.Add("SNAM", shortName.bytes, false);
  file.Add("LNAM", longName.bytes, false);
  file.Add("SERN", number.bytes, false);
  file.Add("LOGO", MakeLogo(def), false);
  file.Add("LOGF", MakeEmblem(def), false);
  file.Add("LOGM", MakeEmblemMask(), false);
  // The course textures use def.seed + 5, while PlanHole gets def.seed itself.
  file.Add("EXTX", WriteTextureSet(CourseTextures(def.seed + 5, def.sky, def.water)), true);
  for (const HoleDef& h : def.holes) {
    HoleLayout layout = PlanHole(h, def.seed);
    HoleMesh mesh = BuildHoleMesh(layout);
    char tag[5];
    // Hole 7 gets "HL07". The five-byte buffer holds the four tag characters plus the NUL, and Add
    // copies only the four.
    std::snprintf(tag, sizeof tag, "HL%02d", h.number);
    file.Add(tag, WriteHoleChunk(layout, mesh), true);
    out.layouts.push_back(std::move(layout));
    out.meshes.push_back(std::move(mesh));
  }
  out.file = std::move(file.bytes);
  return out;
}

}  // namespace course
