/*
 * Computes pitches and fields of view from the screen's ratio, either by blending two given views
 * or by widening one angle through its tangent.
 */
#include "game/battle/camera/Framing.h"

#include "engine/math/Math.h"

namespace game::framing {
namespace {

using engine::InverseLerp;
using engine::Lerp;

constexpr float TABLET_RATIO = 0.75f;
constexpr float SQUARE_RATIO = 1;

// A ratio of 0.6 lies half way from 0.45 to 0.75, so fields of 30 and 48 give 39.
MapView Between(float ratio, MapView phone, MapView tablet) {
    const float share = InverseLerp(NARROWEST_PHONE_RATIO, TABLET_RATIO, ratio);
    return {Lerp(phone.pitch, tablet.pitch, share), Lerp(phone.fov, tablet.fov, share)};
}

} // namespace

float FovForRatio(float ratio, float narrow, float wide) {
    return Lerp(narrow, wide, InverseLerp(NARROWEST_PHONE_RATIO, SQUARE_RATIO, ratio));
}

float PhoneFramedFov(float ratio, float fov, float framedAt) {
    if (ratio <= framedAt) {
        return fov;
    }
    // The tangent of half the field grows with the width, so 25.5 degrees framed at 0.5 become
    // about 37.5 at 0.75.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(fov / 2)) * ratio / framedAt));
}

MapView PlanetsView(float ratio, bool hasBanner) {
    return hasBanner ? Between(ratio, {-55.5f, 30}, {-55.5f, 48}) : Between(ratio, {-58, 30}, {-57, 43});
}

MapView MissionView(float ratio, bool hasBanner) {
    return hasBanner ? Between(ratio, {-68, 34}, {-67, 50}) : Between(ratio, {-70, 30}, {-68, 48});
}

} // namespace game::framing
