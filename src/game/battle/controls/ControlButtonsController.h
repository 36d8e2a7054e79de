#pragma once

#include <array>

#include "engine/base/Signal.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// The actions of the fight's five buttons, in the order of the buttons.
enum class ControlAction { ATTACK_RIGHT, ATTACK_LEFT, BLOCK, DODGE_LEFT, DODGE_RIGHT };
inline constexpr std::array CONTROL_ACTIONS{ControlAction::ATTACK_RIGHT, ControlAction::ATTACK_LEFT,
                                            ControlAction::BLOCK, ControlAction::DODGE_LEFT,
                                            ControlAction::DODGE_RIGHT};

// What the hands hold and whether a shield is worn decide which buttons come in, and where.
struct ControlsLayout {
    HandDisplay right{};
    HandDisplay left{};
    TexturePtr rightPicture; // A weapon's own, in place of its family's.
    TexturePtr leftPicture;
    bool bothHands = false; // A one-handed weapon: a button for each hand.
    bool shield = false;
};

// The fight's five buttons. It announces their presses, brings in those that the equipment calls for, and
// takes them away when the fight ends.
class ControlButtonsController : public Component {
public:
    static inline Ref<ControlButtonsController> inst;

    // A finger came down on the button of that action.
    static inline Signal<ControlAction> actionPressed;
    // It came up again from an attack or the block; a dodge is over with its press.
    static inline Signal<> actionReleased;

    void Bind(Fields& fields) override;

    // Slides the buttons in. They take no press yet.
    void OnGoActive(const ControlsLayout& layout);
    // Makes all of them pressable, ready or not.
    void OnActive();
    void Hide();

    void SetButtonsEnable(bool enabled, bool disableAnyway);
    void ShakeButtons(float force);

    // The panel's height above the bottom of the screen.
    float posYOffset() const { return Owner().AnchoredPosition().y; }
    void SetPosYOffset(float offset);

    // A reload of that action: 0 is just used and 1 ready.
    void ShowReady(ControlAction action, float share);
    // A store of energy or rounds behind that action.
    void ShowPartlyReady(ControlAction action, float share, bool ready);
    // Moves that button as a finger would drag it, and lets it go home.
    void DragButton(ControlAction action, Vec2 position, float time, Easing easing);

private:
    void OnCreate() override;
    void OnStart() override;

    std::array<ControlButton*, 5> Buttons() const;
    ControlButton& Button(ControlAction action) const;

    Ref<ControlButtonAttack> buttonAttackRight;
    Ref<ControlButtonAttack> buttonAttackLeft;
    Ref<ControlButton> buttonBlock;
    Ref<ControlButton> buttonDodgeLeft;
    Ref<ControlButton> buttonDodgeRight;
    void Flip(float shown);

    Ref<Node> selectedTransform;
    float MyposYOffsetAndroidAds = 130; // NOLINT(readability-identifier-naming): the scene's name
    TweenValue tweenShow{1, [this](float shown) { Flip(shown); }};
};

} // namespace game
