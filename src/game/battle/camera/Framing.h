#pragma once

// How the camera's poses adapt to the screen. `ratio` is its width over its height.

namespace game::framing {

struct MapView {
    float pitch = 0;
    float fov = 0;
};

// From `narrow` on the tallest phones to `wide` on a square screen.
float FovForRatio(float ratio, float narrow, float wide);

// The fight and the loot boxes are framed at the ratio of an ordinary phone; the narrowest is where the
// views that widen with the screen begin.
constexpr float ORDINARY_PHONE_RATIO = 0.5f;
constexpr float NARROWEST_PHONE_RATIO = 0.45f;

// At the ratio `framedAt`, `fov` shows the enemy or the robot whole between the panels and the controls. A
// wider screen gets the same height and more at the sides: a field as wide as that phone's would cut a tall
// figure off at the top and leave the player's arms as knuckles in the corners.
float PhoneFramedFov(float ratio, float fov, float framedAt);

MapView PlanetsView(float ratio, bool hasBanner);
MapView MissionView(float ratio, bool hasBanner);

} // namespace game::framing
