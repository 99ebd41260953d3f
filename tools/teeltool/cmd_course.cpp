// teeltool course info FILE.crs [TEXTURES.raw]: what a course file holds
// (names, number, pars, hole lengths along the route, groups and triangles
// per hole) and every problem found reading it back through the game's
// readers; with the common texture set, every group's texture is looked up
// too. Exit code 1 when there are problems.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/course/course_check.h"
#include "tools/teeltool/command.h"

namespace {

int RunCourse(const teeltool::Args& args) {
  CLI::App app{"what a course file holds, and every problem found reading it back", "teeltool course"};
  app.require_subcommand(1);
  std::string path, texturePath;
  CLI::App* info = app.add_subcommand("info", "names, pars, hole lengths, groups and triangles; exit 1 on problems");
  info->add_option("FILE.crs", path, "the course file")->required();
  info->add_option("TEXTURES.raw", texturePath, "the common texture set, to look up every group's texture");
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  std::vector<unsigned char> file, textures;
  if (!teeltool::ReadHostFile(path, &file)) return teeltool::Fail("course: cannot read " + path);
  if (!texturePath.empty() && !teeltool::ReadHostFile(texturePath, &textures))
    return teeltool::Fail("course: cannot read " + texturePath);
  // Ground is looked for every yard of each course rectangle.
  course::CourseReport rep = course::CheckCourse(file, 1.0, texturePath.empty() ? nullptr : &textures);
  int par = 0;
  for (int p : rep.pars) par += p;
  std::printf("%s\n  short name \"%s\", long name \"%s\", course number %d\n  %zu holes, par %d\n", path.c_str(),
              rep.shortName.c_str(), rep.longName.c_str(), rep.number, rep.pars.size(), par);
  for (const auto& h : rep.holes) {
    std::printf("  hole %2d  par %d  %4.0f yards  %6d triangles  %5d vertices  %4d trees  slope green %.3f fair %.3f\n",
                h.number, h.par, h.length, h.triangles, h.vertices, h.trees, h.maxGreenSlope, h.maxFairSlope);
    std::printf("          ");
    for (const auto& [name, count] : h.groupTriangles) std::printf(" %s %d", name.c_str(), count);
    std::printf("\n");
  }
  if (rep.problems.empty()) {
    std::printf("  no problems found\n");
    return 0;
  }
  std::printf("  %zu problems:\n", rep.problems.size());
  for (const auto& p : rep.problems) std::printf("    %s\n", p.c_str());
  return 1;
}

}  // namespace

TEELTOOL_COMMAND("course", "course info FILE.crs [TEXTURES.raw]", RunCourse);
