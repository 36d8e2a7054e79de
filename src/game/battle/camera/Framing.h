#pragma once

// How the camera's poses adapt to the screen. `ratio` is its width over its height.

namespace game::framing {

struct MapView {
    float pitch = 0;
    float fov = 0;
};

// From `narrow` on the tallest phones to `wide` on a square screen.
float FovForRatio(float ratio, float narrow, float wide);

MapView PlanetsView(float ratio, bool hasBanner);
MapView MissionView(float ratio, bool hasBanner);

} // namespace game::framing
