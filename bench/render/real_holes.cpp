/*
 * Reads a generated course file from the build's data folder, ranks its holes by size and sets one
 * of them up, scene and camera, for the renderer benchmarks. HolesByWeight gives the hole order.
 * LoadRealHole then picks the last hole in that order (the heaviest) or the middle one, and loads
 * that hole's scene with the shared texture file. It adds the library file only when asked. Last
 * it configures a kW x kH viewport and places the camera at the chosen spot.
 */
#include "bench/render/real_holes.h"

#include <algorithm>
#include <cstdio>

#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"

namespace bench_holes {

const char* const kCourses[2] = {"meadowbrook", "lakeside"};
const char* const kSpots[3] = {"tee", "fairway", "above"};

std::vector<uint8_t> DataFile(const std::string& name) {
  return course::ReadWholeFile(std::string(TEEL_BINARY_DIR) + "/data/" + name);
}

// Reads chunks HL01 upward and stops at the first one that is missing or does not parse, so holes
// after a gap are never ranked. A hole's weight is the sum of its groups' polygon counts.
std::vector<int> HolesByWeight(const std::vector<uint8_t>& file) {
  std::vector<std::pair<size_t, int>> holes;
  for (int h = 1; h <= 18; ++h) {  // a course has at most 18 holes
    char tag[16];
    std::snprintf(tag, sizeof tag, "HL%02d", h);
    std::vector<uint8_t> chunk;
    std::string why;
    course::HoleModel m;
    if (!course::GetChunk(file, tag, &chunk, &why) || !course::ReadHoleChunk(chunk.data(), chunk.size(), &m, &why))
      break;
    size_t triangles = 0;
    for (const auto& g : m.groups) triangles += g.polygons.size();
    holes.push_back({triangles, h});
  }
  // The pairs sort by weight first and by hole number on ties, so equal-weight holes always come
  // out in the same order.
  std::sort(holes.begin(), holes.end());
  std::vector<int> order;
  for (const auto& h : holes) order.push_back(h.second);
  return order;
}

// courseIndex must be 0 or 1 and spot 0 to 2, because both index fixed arrays unchecked.
bool LoadRealHole(int courseIndex, bool typical, int spot, bool withLibrary, RealHole* out, std::string* error) {
  const std::string name = kCourses[courseIndex];
  const std::vector<uint8_t> file = DataFile(name + ".crs");
  const std::vector<int> order = HolesByWeight(file);
  // The order is empty when the file is empty or its first hole chunk is missing or unreadable.
  if (order.empty()) {
    *error = "no " + name + ".crs in the build's data folder: build the target course_data";
    return false;
  }
  // The typical hole is at index size / 2. With 9 holes that is index 4, the fifth lightest. With
  // 18 it is index 9, the heavier of the two middle holes.
  out->number = typical ? order[order.size() / 2] : order.back();
  out->scene = std::make_unique<course::HoleScene>();
  if (!course::LoadHoleScene(file, out->number, DataFile("texture.raw"),
                             withLibrary ? DataFile("odata.bno") : std::vector<uint8_t>{}, out->scene.get(), error))
    return false;
  ViewportConfigure(&out->vp, kW, kH, 1.0f);
  ViewportSetCentre(&out->vp, 0, 0);
  // The above spot (2) starts from the tee placement and differs only in the view mode passed to
  // PlaceCamera.
  out->at = course::PlacementAt(*out->scene, spot == 1 ? course::Spot::kFairway : course::Spot::kTee);
  PlaceCamera(&out->vp, spot == 2 ? 4 : 1, out->at);
  out->name = name + " " + std::to_string(out->number) + " " + kSpots[spot];
  return true;
}

}  // namespace bench_holes
