#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A plasma gun's one projectile. It waits unseen at the muzzle, and returns there after each shot.
class PlasmaBall : public Component {
public:
    void Bind(Fields& fields) override;

    // `charge`, 0 to 1, sets its size. At the target, `strike` says whether it hit; if not, it flies on.
    void Launch(Vec3 target, float charge, std::function<bool()> strike);
    void Restore();

private:
    void Fly(Vec3 newWay, float time, Action onArrived);
    Routine Burst();

    Ref<ParticleSystem> flightFX;
    Ref<ParticleSystem> hitFX;

    Ref<Node> gun; // While it is away.
    TransformValues rest;
    Vec3 from{0};
    Vec3 way{0};
    TweenValue tweenFly{1, [this](float share) { Owner().SetPosition(from + way * share); }};
};

} // namespace game
