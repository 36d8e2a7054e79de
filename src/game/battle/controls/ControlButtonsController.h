#pragma once

#include <array>

#include "game/battle/controls/ControlButtonAttack.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// The fight's five buttons. It binds them to the player's actions, brings in those that the equipment
// calls for, and takes them away when the fight ends.
class ControlButtonsController : public Component {
public:
    static inline Ref<ControlButtonsController> inst;

    void Bind(Fields& fields) override;

    // Slides the buttons in. They take no press yet.
    void OnGoActive();
    // Makes all of them pressable, ready or not.
    void OnActive();
    void Hide();

    void SetButtonsEnable(bool enabled, bool disableAnyway);
    void ShakeButtons(float force);

    // The panel's height above the bottom of the screen.
    float posYOffset() const { return Owner().AnchoredPosition().y; }
    void SetPosYOffset(float offset);

    std::array<ControlButton*, 5> Buttons() const;

    Ref<ControlButtonAttack> buttonAttackRight;
    Ref<ControlButtonAttack> buttonAttackLeft;
    Ref<ControlButton> buttonBlock;
    Ref<ControlButton> buttonDodgeLeft;
    Ref<ControlButton> buttonDodgeRight;

private:
    void OnCreate() override;
    void OnStart() override;

    void Flip(float shown);

    Ref<Node> selectedTransform;
    float MyposYOffsetAndroidAds = 130; // NOLINT(readability-identifier-naming): the scene's name
    TweenValue tweenShow{1, [this](float shown) { Flip(shown); }};
};

} // namespace game
