// The aim of a shot: the default club and aim point of a turn, and the
// player's changes to it (a tap on the view or the map, the turn buttons,
// another club). The aim keeps its direction; the club gives its distance.
#pragma once

#include "game/golf/ball/clubs.h"
#include "game/world/math/vec3.h"

// Off the green: from club 16 down, the first club whose distance for the
// player exceeds the truncated distance (0 if none). `unrounded` receives
// that club; the result is it rounded down to an even index.
int DefaultClub(float cupDistance, const float playerDistance[kClubCount], int* unrounded);
// The aim moved onto the line from the ball through it, at `distance`, at
// the ball's height. An aim on the ball keeps its place.
Vec3 PlaceAimAtDistance(Vec3 ball, Vec3 aim, float distance);
// The aim turned about the vertical through the ball by an angle index
// (8 is two degrees to the left, 1432 two to the right).
Vec3 TurnAim(Vec3 ball, Vec3 aim, int angleIndex);
// A tap on the overview map (its rectangle in screen pixels) scaled into
// the terrain's x and z ranges.
Vec3 AimFromMapTap(int x, int y, int left, int top, int right, int bottom, Vec3 terrainMin, Vec3 terrainMax);
// A ray from the camera through the tapped pixel onto the plane at the
// ball's height; a point behind the ball along `viewDir` is mirrored
// through it. False when the ray runs parallel to the plane.
bool AimFromRay(Vec3 origin, Vec3 ray, Vec3 ball, Vec3 viewDir, Vec3* out);
