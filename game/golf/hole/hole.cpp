/*
 * Reads the tee and cup off the hole's route and samples the terrain for the lie and height at a
 * ground point. An empty route gives the origin for both tee and cup.
 */
#include "game/golf/hole/hole.h"

#include "game/world/model/ground_query.h"

Vec3 CupPosition(const Hole& h) { return h.route.empty() ? Vec3{0, 0, 0} : h.route.back(); }
Vec3 TeePosition(const Hole& h) { return h.route.empty() ? Vec3{0, 0, 0} : h.route.front(); }
float DistanceToCup(const Hole& h, Vec3 p) { return Distance(CupPosition(h), p); }

bool GroundLieAt(Hole& h, float x, float z, uint32_t* lie, float* height) {
  GroundHit hit;
  if (!GroundQueryModel(h.terrain, x, z, -1, &hit)) return false;
  if (lie) {
    // A group index that groupLie does not cover, whether negative or past its end, reads as lie
    // 0.
    const size_t g = static_cast<size_t>(hit.group);
    *lie = hit.group >= 0 && g < h.groupLie.size() ? h.groupLie[g] : 0;
  }
  if (height) *height = hit.point.y;
  return true;
}
