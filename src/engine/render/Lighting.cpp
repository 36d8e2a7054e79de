/*
 * Reads a sky's light colours, and derives from a view's forward axis how far the lights turn
 * after it, by yaw and by upward pitch.
 */
#include "engine/render/Lighting.h"

#include "engine/data/Fields.h"
#include "engine/render/CameraView.h"

namespace engine {

namespace {

// How many degrees a camera may turn before the lights follow.
constexpr float GLANCE = 35;

} // namespace

void Lighting::Bind(Fields& fields) {
    fields.Optional("ambientBelow", ambientBelow);
    fields.Optional("ambientAbove", ambientAbove);
    fields.Optional("key", key);
    fields.Optional("rim", rim);
    fields.Optional("shadow", shadow);
    fields.Optional("towardsKey", towardsKey);
}

Quat LightRigRotation(const CameraView& view) {
    const Vec3 forward = view.Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const float rise = glm::degrees(std::asin(glm::clamp(forward.y, -1.f, 1.f)));

    // Yaw up to 35 degrees gives 0, 90 gives 90, and 145 or more gives 180, with the sign kept.
    const float rigYaw = std::copysign(180 * glm::smoothstep(GLANCE, 180 - GLANCE, std::abs(yaw)), yaw);
    // Looking down or slightly up gives 0; from 52.5 degrees the rig follows fully.
    const float rigRise = rise * glm::smoothstep(GLANCE, GLANCE * 1.5f, rise);
    return glm::angleAxis(glm::radians(rigYaw), Vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(-rigRise), Vec3(1, 0, 0));
}

} // namespace engine
