// Holes for the golf tests: small fields of flat or sloping patches of
// chosen materials written as real hole chunks, and the generated courses
// the build made (build/data).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "tests/render/testkit/scene_files.h"

// A rectangle of one material on the plane y = y0 + sx * x + sz * z.
struct Patch {
  std::string material;
  float x0, z0, x1, z1;  // any order
  float y0 = 0, sx = 0, sz = 0;
};

struct FieldSpec {
  std::vector<Patch> patches;
  std::vector<Vec3> route;             // tee first, cup last
  std::vector<std::array<int, 2>> ob;  // out-of-bounds polygon (x, z)
  CourseRect rect{};
};

// A field of the patches; route, bounds and rectangle default to a hole from
// (0, 0, 0) to the cup at (0, 0, -300) inside [-500, 500] x [-1000, 500].
FieldSpec Field(std::vector<Patch> patches);
// The hole chunk bytes: "OBJY13", header, route, bounds, terrain.
Bytes HoleChunkBytes(const FieldSpec& f);
// Parses the field into the hole (no object library: the ball needs none).
bool LoadField(const FieldSpec& f, Hole* h);
// A ball on the hole at p with its lie refreshed.
Ball BallOn(Hole& h, Vec3 p);

// Files of build/data: "meadowbrook.crs", "lakeside.crs", "odata.bno".
Bytes BuiltData(const std::string& name);
// Builds hole n of a built course file (wind drawn from seed 1).
bool LoadCourseHole(const std::string& course, int n, Hole* h);
int CourseHoleCount(const std::string& course);

// A round's hole loader: a bare hole 300 yards long on which no ball ever
// reaches the cup, so every player picks up.
bool BareHole(void* user, int number, Hole* h, Ball* b);
