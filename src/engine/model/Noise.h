#pragma once

#include "engine/math/Math.h"

// Repeatable irregularity for shapes. It never touches the game's random source, so building a mesh
// cannot change the course of a run.
namespace engine::noise {

// A seed of its own for each index.
int Reseed(int seed, int index);
// A value in -1..1 that depends on nothing but the arguments.
float Hash(int seed, int index);
Vec3 Hash3(int seed, int index);
// Rolling hills in about -1..1, one unit across, with finer bumps on them.
float Hills(Vec3 point, int seed);

} // namespace engine::noise
