// Finding points along the hole's route: the default aim of a turn and the
// computer players' aim follow the route where a straight line would not.
#pragma once

#include "game/golf/hole/hole.h"

// Index of the route point ahead of `from` (smaller z) whose 3D distance
// from it differs least from `distance` (differences of 1000 or more never
// count); the cup's index when none qualifies.
int NearestRoutePoint(const Hole& h, Vec3 from, float distance);

// The point on the route at about `distance` from `from`: the nearest route
// point, refined by `halvings` halvings of the segment between it and the
// route point before it. A route of one point gives that point.
Vec3 RoutePointAtDistance(const Hole& h, Vec3 from, float distance, int halvings);

// The point at `distance` from `from` on the horizontal line through
// `toward`, at from's height (toward == from gives from).
Vec3 PointAtDistance(Vec3 from, Vec3 toward, float distance);

// Sets the hole's aim point and the ground height under it (from's height
// where there is no ground).
void SetAim(Hole* h, Vec3 aim);
