#pragma once

#include "game/enemy/EnemyCollider.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyModule;

// The hitbox of a body part: aiming at its colliders highlights the part.
class EnemyModuleTrigger : public EnemyCollider {
public:
    void Bind(Fields& fields) override;
    void Init(EnemyModule& module);

    void Enable() { SetColliders(true); }
    void Disable() { SetColliders(false); }

    virtual void Highlight(float damagePercent);

    EnemyModule* relatedModule() const { return part; }
    bool ignoredBySplashDamage() const;
    Vec3 GetCenterPos() const; // From which the aim's splash measures its distance.

private:
    void SetColliders(bool enabled);

    std::vector<Ref<Collider>> colliders; // The node's own unless given.
    Ref<EnemyModule> part;
};

} // namespace game
