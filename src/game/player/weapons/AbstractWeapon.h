#pragma once

#include "engine/render/Texture.h"
#include "game/core/values/TransformValues.h"
#include "game/player/items/AbstractEquipment.h"
#include "game/player/items/OutlineFlash.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class PlayerRobot;

enum class WeaponType { MELEE, GUN, MACHINEGUN };

// What melee weapons and guns share: the hand that holds them, and the reload that is its readiness.
class AbstractWeapon : public AbstractEquipment {
public:
    static constexpr float NO_CRIT = -1;

    void Bind(Fields& fields) override;

    // The fight begins: time to read the item's stats.
    virtual void OnGoActive() {}
    virtual void OnAttackPrepare() {}
    // What enemies size themselves against.
    virtual float GetOneStrikeDamage() const = 0;
    // Parks it, switched off, in the weapon pool.
    virtual void Disable();

    // For when the hand has been made ready by other means.
    void CheckBreakReloadTween();

    const WeaponType weaponType;
    float splashRadius = 0;
    std::optional<TransformValues> cameraUpgradePos; // Where it has a view of its own.
    TexturePtr buttonPicture; // On the attack button of its hand, in place of the family's.

protected:
    explicit AbstractWeapon(WeaponType weaponType) : weaponType(weaponType) {}

    static PlayerRobot& Robot();

    void TakeInHand(bool handRight);
    bool IsInRightSlot() const;
    // Flashes the outline, as when it is taken in hand. The scene may call it to show the weapon off.
    void HighlightOnSelect() { outlineFlash.Play(Owner()); }
    void ReportReadiness(float readiness) const;

    bool armedToHandRight = false;
    TweenValue tweenReload{1, [this](float readiness) { ReportReadiness(readiness); }};

private:
    OutlineFlash outlineFlash;
};

} // namespace game
