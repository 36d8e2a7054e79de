#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class Shaker;
class TrailingBar;

// The player's health and armour at the top of the screen. It shakes with each hit and blinks when health
// is low. All values are shares of the robot's maximum.
class HUD_HealthBar_new : public Component {
public:
    static inline Ref<HUD_HealthBar_new> inst;

    void Bind(Fields& fields) override;

    void Init();

    void Show(float healthPercent, float armorPercent, bool showArmor);
    void Hide();
    void Disable();

    void GoHealthPercent(float val, float damage);
    void GoArmorPercent(float val);

    // A line at once, or with `damageLine` the trail behind it.
    void SetHealthPercent(float val, bool damageLine);
    void SetArmorPercent(float val, bool damageLine);
    // The health line's colour, from the other one of the blink at 0 to its own at 1.
    void SetHealthColor(float normal);

private:
    void Place(float shown);

    Ref<Shaker> shaker;
    Ref<TrailingBar> healthBar;
    Ref<TrailingBar> armourBar;
    Color colorHealthLineNormal{1, 0.1764706f, 0.20784314f};
    Color colorHealthLineBad = Color::WHITE;

    Vec2 posShown;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenLoop tweenBlink{0.2f, 0.2f, [this](float normal) { SetHealthColor(normal); }};
};

} // namespace game
