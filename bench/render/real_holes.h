// The real holes the renderer benchmarks draw: the generated courses from
// the build's data folder, their holes ordered by weight, and one hole set
// up with the game's camera at a spot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/render/draw/view_mode.h"
#include "tools/course/hole_scene.h"

namespace bench_holes {

constexpr int kW = 240, kH = 321;  // the game's full-screen view
extern const char* const kCourses[2];
extern const char* const kSpots[3];  // tee, fairway, above

// A file the build made in its data folder (empty when missing).
std::vector<uint8_t> DataFile(const std::string& name);
// Hole numbers of a course file ordered by triangle count, fewest first.
std::vector<int> HolesByWeight(const std::vector<uint8_t>& file);

struct RealHole {
  std::unique_ptr<course::HoleScene> scene;
  int number = 0;
  ViewPlacement at{};
  Viewport vp = ViewportNew();
  std::string name;  // "meadowbrook 18 tee"
};

// Course `courseIndex`'s heaviest hole (or its typical one, the median by
// triangles) with the camera at spot 0 tee, 1 fairway (view mode 1) or 2
// above (view mode 4), in a kW x kH view. False with *error.
bool LoadRealHole(int courseIndex, bool typical, int spot, bool withLibrary, RealHole* out, std::string* error);

}  // namespace bench_holes
