#pragma once

#include "game/Prelude.h"

namespace game {

// The beam of one of the eyeball's eyes, a mesh that runs along its node's -z. In a shot it swings from
// where the eye looks onto the player, and once fired it stays where it is while the eyeball moves on.
class EyeLaserBeam : public Component {
public:
    void Bind(Fields& fields) override;

    // Once. `curveRotation` takes it from the eye's look to the player over a shot.
    void Init(const Curve& curveRotation);
    // `v` is the progress of the shot.
    void OnUpdate(float v);
    void Enable();
    void Disable();
    // Leaves the eye, at the moment of the hit.
    void Detach();

private:
    Curve curveRotation;
    Vec3 scaleFrom{1, 1, -8};
    float scaleZ_OnEnergyShield = -2; // Its length while the player's energy shield is up.

    Ref<Node> parent;
    Quat prepareRotation; // In the world.
    bool active = false;
};

} // namespace game
