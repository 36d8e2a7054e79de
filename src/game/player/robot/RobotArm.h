#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class AbstractWeapon;
class MeleeWeapon;
class MeleeWeaponParent;
class WeaponParent;

// One arm of the player's robot: its two sockets, and the forearm and hand that a weapon may hide or
// shrink to make room for itself.
class RobotArm : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(bool handRight);

    WeaponParent& GunSocket() const { return *gunSocket; }
    MeleeWeaponParent& MeleeSocket() const { return *meleeSocket; }
    MeleeWeapon* Melee() const;
    AbstractWeapon* Weapon() const; // Of either kind; none for a bare fist.

    void SetHandVisible(bool visible);
    void SetForearmVisible(bool visible);
    void SetCastsShadow(bool casts);

    // A scale is held against the animation until it is taken away again.
    void OverrideHandScale(const std::optional<Vec3>& scale);
    void OverrideForearmScale(const std::optional<Vec3>& scale);
    Vec3 HandScale() const;
    Vec3 ForearmScale() const;

private:
    void LateUpdate() override;

    Ref<MeshRenderer> forearm;
    Ref<MeshRenderer> hand;
    Ref<WeaponParent> gunSocket;
    Ref<MeleeWeaponParent> meleeSocket;

    std::optional<Vec3> handScale;
    std::optional<Vec3> forearmScale;
};

} // namespace game
