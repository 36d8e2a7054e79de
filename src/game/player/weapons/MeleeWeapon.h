#pragma once

#include "game/battle/hud/ScopeMode.h"
#include "game/player/weapons/AbstractWeapon.h"

namespace game {

class MeleeWeaponParent;

// The grip, by which the robot's animator picks its clips. The big sword's takes both hands.
enum class MeleeWeaponType { DEFAULT_FIST, GRIP_DEF, GRIP_SWORD, GRIP_SWORD_BIG };

// A weapon that adds its damage to a punch. It stays in the weapon pool, and follows its socket from
// there. A damaged robot does not show it.
class MeleeWeapon : public AbstractWeapon {
public:
    MeleeWeapon() : AbstractWeapon(WeaponType::MELEE) {}

    void Bind(Fields& fields) override;
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    float GetOneStrikeDamage() const override;
    void Disable() override;

    // Rolls for a critical strike: `crit` is its damage, or NO_CRIT.
    float GetDamage(float& crit) const;

    virtual void Prepare(bool handRight, MeleeWeaponParent& newSocket);
    virtual void OnAttackStart();
    virtual void OnAttack() {}
    virtual void OnAttackBroken() {}

    bool isSword() const { return meleeWeaponType >= MeleeWeaponType::GRIP_SWORD; }
    ScopeMode getScopeMode() const { return isSword() ? ScopeMode::SWORD : ScopeMode::DEFAULT; }

    MeleeWeaponType meleeWeaponType = MeleeWeaponType::DEFAULT_FIST;
    std::optional<Vec3> manualHandScale; // The size of the hand that holds it, if not the usual.

protected:
    virtual void FollowSocket();

private:
    void LateUpdate() override;

    Ref<MeshRenderer> meshRenderer;
    Vec3 posStd{0};
    float turnInward = 0; // About its haft, so that the eye behind it sees more than its back.
    Ref<MeleeWeaponParent> socket;

    float damage = 0.4f;
    float critDamage = 0;
    float critChance = 0;
};

} // namespace game
