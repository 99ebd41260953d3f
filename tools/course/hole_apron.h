// The apron: low-detail land of the hole's own wooded or wild kind around
// its terrain grid, so that no view (the top view, the landing view, the
// overhead map) shows the hole floating over the sky. A few hundred
// triangles outside the course rectangle: a strip that shares the grid's
// edge vertices (no cracks), then a coarse frame out to kApronReach yards.
#pragma once

#include <vector>

#include "tools/course/hole_layout.h"
#include "tools/course/hole_mesh.h"

namespace course {

// Yards the apron reaches past the terrain grid on every side.
constexpr double kApronReach = 205;
// Vertices the apron may add at most (vertex indices are 16-bit).
constexpr int kApronMaxVertices = 700;

// xs and zs are the grid's lines; its vertex (i, k) is mesh->vertices[k *
// xs.size() + i]. Appends the apron's vertices and its triangles (to the
// forest or wild material, whichever the hole's edge has nearby).
void AddApron(const HoleLayout& h, const std::vector<double>& xs, const std::vector<double>& zs, HoleMesh* mesh);

}  // namespace course
