#pragma once

#include <optional>

#include "game/Prelude.h"

// What lies along the forward axis of `eye`, and the highlighting of the enemy's modules there. A hit goes
// to the modules that are highlighted, each by its strength.
namespace game::aim {

std::optional<Vec3> FindPointOnEnemy(const Node& eye);

// These two clear every other highlight.
void HighlightUnderRay(const Node& eye);
void HighlightAlongBlade(const Node& eye, Quat bladeRotation);

// `falloff` gives the strength from the centre, at 0, to the edge, at 1.
void HighlightSplash(Vec3 center, float radius, const Curve& falloff);

bool IsAnythingHighlighted();
void ClearHighlights();

} // namespace game::aim
