// What `teeltool shot` and `teeltool plan` share: a hole of a course file
// on this computer, built as the game builds it (the object library
// "odata.bno" is taken from the course file's folder), and a ball on it.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/golf/ball/ball.h"
#include "game/golf/ball/settle.h"
#include "game/golf/hole/hole_build.h"
#include "game/world/model/texture_table.h"
#include "platform/ce/random.h"
#include "tools/teeltool/command.h"

namespace teeltool {

inline std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Seeds the random source, then builds the hole (its wind is drawn from
// that seed). Prints the reason and returns false on failure.
inline bool LoadHostHole(const std::string& coursePath, int number, uint32_t seed, Hole* hole) {
  std::vector<unsigned char> course, library;
  if (!ReadHostFile(coursePath, &course)) {
    Fail("cannot read " + coursePath);
    return false;
  }
  const std::string libraryPath = FolderOf(coursePath) + "odata.bno";
  if (!ReadHostFile(libraryPath, &library)) {
    Fail("cannot read the object library " + libraryPath);
    return false;
  }
  static TextureTable noTextures;  // the physics needs no pictures
  ce::SeedRandom(seed);
  if (!BuildHoleFromCourse(course.data(), course.size(), number, library.data(), library.size(), noTextures, hole)) {
    Fail("Can't Load Hole [" + std::to_string(number < 1 ? 1 : number) + "] of " + coursePath);
    return false;
  }
  return true;
}

// A course file and its object library in memory, for the round's hole
// loads (hooks.user points to it).
struct HostCourse {
  std::vector<unsigned char> course, library;
  TextureTable textures;  // the physics needs no pictures
};

// Reads the course file and the object library beside it. Prints the
// reason and returns false on failure.
inline bool ReadHostCourse(const std::string& coursePath, HostCourse* host) {
  if (!ReadHostFile(coursePath, &host->course)) {
    Fail("cannot read " + coursePath);
    return false;
  }
  const std::string libraryPath = FolderOf(coursePath) + "odata.bno";
  if (!ReadHostFile(libraryPath, &host->library)) {
    Fail("cannot read the object library " + libraryPath);
    return false;
  }
  return true;
}

// The round's hole load over a HostCourse, as the game loads a hole: built,
// and the ball on the tee with its lie.
inline bool LoadFromHostCourse(void* user, int number, Hole* h, Ball* b) {
  HostCourse* c = static_cast<HostCourse*>(user);
  if (!BuildHoleFromCourse(c->course.data(), c->course.size(), number, c->library.data(), c->library.size(),
                           c->textures, h))
    return false;
  ResetBall(b);
  SetHole(b, *h);
  PlaceBall(b, TeePosition(*h));
  UpdateLie(b);
  return true;
}

// "X,Y,Z" (or "X,Z"): exactly n finite numbers separated by commas.
inline bool ParseNumbers(const std::string& text, size_t n, std::vector<float>* out) {
  out->clear();
  size_t at = 0;
  while (at <= text.size() && out->size() < n) {
    const size_t comma = text.find(',', at);
    const std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    char* end = nullptr;
    const float v = std::strtof(part.c_str(), &end);
    if (part.empty() || *end != 0 || !std::isfinite(v)) return false;
    out->push_back(v);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out->size() == n && text.find(',', at) == std::string::npos;
}

// The ball of a new turn at `from`: on the hole, its lie refreshed.
inline void BallAt(Hole& hole, Vec3 from, Ball* ball) {
  *ball = Ball{};
  ResetBall(ball);
  SetHole(ball, hole);
  PlaceBall(ball, from);
  UpdateLie(ball);
}

}  // namespace teeltool
