/*
 * Gives fixed results for the hole's ground, route, wind and build calls: every inside test
 * passes, no ground or lie is found, route aims fall on the cup, a point at distance stays at
 * from, wind is calm, and no chunk or hole builds. Cup and tee are the route's last and first
 * points, so an empty route must not reach them.
 */
#include "game/golf/hole/hole.h"
#include "game/golf/hole/hole_build.h"
#include "game/golf/hole/route.h"
#include "game/golf/hole/wind.h"

Vec3 CupPosition(const Hole& h) { return h.route.back(); }
Vec3 TeePosition(const Hole& h) { return h.route.front(); }
float DistanceToCup(const Hole& h, Vec3 p) { return Distance(CupPosition(h), p); }
bool InsideCourseRect(const CourseRect&, float, float) { return true; }
bool InsideObPolygon(const Hole&, float, float) { return true; }
bool InsideObPolygon(const ObVertex*, int, float, float) { return true; }
bool GroundLieAt(Hole&, float, float, uint32_t*, float*) { return false; }
int NearestRoutePoint(const Hole& h, Vec3, float) { return static_cast<int>(h.route.size()) - 1; }
Vec3 RoutePointAtDistance(const Hole& h, Vec3, float, int) { return CupPosition(h); }
Vec3 PointAtDistance(Vec3 from, Vec3, float) { return from; }
void SetAim(Hole* h, Vec3 aim) { h->aim = aim; }
void DrawWind(HoleWind* w) { *w = HoleWind{}; }
Vec3 WindVector(int, int) { return {0, 0, 0}; }
Vec3 SecondWindVector(int, int) { return {0, 0, 0}; }
bool ParseHoleChunk(const uint8_t*, size_t, const TextureTable&, Hole*) { return false; }
uint32_t HoleChunkTag(int) { return 0; }
bool BuildHole(int, const HoleSource&, Hole*) { return false; }
