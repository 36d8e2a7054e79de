#pragma once

#include <vector>

#include "engine/model/Solid.h"

// The few constructions from which every shape of a model file is made.
namespace engine::primitives {

// A rectangular cross-section of a loft, level at its centre's height.
struct Section {
    Vec3 center{0.0f};
    Vec2 size{0.0f};
};

// A point of a lathe's profile.
struct ProfilePoint {
    float radius = 0.0f;
    float height = 0.0f;
    // Whether the band from the previous point to this one is a bevel.
    bool bevel = false;
};

// A skin over rectangles stacked along y. `bevel` cuts the edges of both ends, `corner` the upright ones.
Solid Loft(std::vector<Section> sections, float bevel, float corner);
// A profile turned about y. An arc under 360 degrees is centred on +z. A profile that ends where it
// began makes a ring; any other is closed towards the axis.
Solid Lathe(std::vector<ProfilePoint> profile, int sides, float arc);
// An outline in the x-y plane, given depth along z. `taper` scales the front (+z) face.
Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel, float taper);
// A round hose through points (x, y, z, radius), on a curve with `steps` pieces from each to the next.
Solid Tube(const std::vector<Vec4>& path, int sides, int steps);
// A ball of radius 1 made of 20 * detail * detail even triangles.
Solid Geosphere(int detail);
// A level sheet that faces up.
Solid Sheet(Vec2 size, int columns, int rows);

} // namespace engine::primitives
