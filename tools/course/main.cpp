// course_gen: makes the game's course data at build time.
//   course_gen textures OUT.raw [SEED]       the common texture set
//   course_gen objects OUT.bno               the object library
//   course_gen sheet OUT.png                 the common textures on one sheet, to look at
//   course_gen course DEF OUT.crs [--preview DIR]  one course from its definition

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/course/art.h"
#include "tools/course/course_build.h"
#include "tools/course/object_library.h"
#include "tools/course/preview.h"
#include "tools/course/texture_set.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "course_gen: %s\n", why.c_str());
  return 1;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "textures") {
    uint32_t seed = args.size() > 2 ? uint32_t(std::strtoul(args[2].c_str(), nullptr, 10)) : 1;
    if (!Write(args[1], course::WriteTextureSet(course::CommonTextures(seed)))) return Fail("cannot write " + args[1]);
    return 0;
  }
  if (args.size() == 2 && args[0] == "sheet") {
    std::string error;
    if (!course::WriteTextureSheet(args[1], course::CommonTextures(1), &error)) return Fail(error);
    return 0;
  }
  if (args.size() == 2 && args[0] == "objects") {
    if (!Write(args[1], course::WriteObjectLibrary())) return Fail("cannot write " + args[1]);
    return 0;
  }
  if ((args.size() == 3 || (args.size() == 5 && args[3] == "--preview")) && args[0] == "course") {
    course::CourseDef def;
    std::string error;
    if (!course::LoadCourseDef(args[1], &def, &error)) return Fail(error);
    course::BuiltCourse built = course::BuildCourse(def);
    if (!Write(args[2], built.file)) return Fail("cannot write " + args[2]);
    if (args.size() == 5) {
      for (size_t i = 0; i < built.layouts.size(); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/%s_hole%02zu.png", def.shortName.c_str(), i + 1);
        if (!course::WriteHolePreview(args[4] + name, built.layouts[i], built.meshes[i], &error)) return Fail(error);
      }
    }
    return 0;
  }
  return Fail("usage: course_gen textures OUT [SEED] | objects OUT | course DEF OUT [--preview DIR]");
}
