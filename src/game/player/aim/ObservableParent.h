#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "game/battle/camera/CameraRig.h"
#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace game {

// The aim rig, at the robot's eye: the view hangs from it, and its forward ray decides what a punch or a
// shot hits. It also sways in the menus, and falls when the player is knocked out.
class ObservableParent : public CameraRig {
public:
    static inline Ref<ObservableParent> inst;

    void Bind(Fields& fields) override;
    void Init();

    // Moves that the camera asks for.

    void Prepare() override;
    void CheckStartWavingOnPrepare() override;
    void BreakWavingOnPrepare() override { tweenWavingOnPrepare.Break(); }
    void RestoreRotToDef(float time) override { RestoreRotTo(rotDefault, time); }
    void RestoreRotToZero(float time) override { RestoreRotTo({}, time); }
    void SetPosDiffTo(bool lootBox) override;
    void EvaluatePosTo(float percent) override;

    // The pointer, in centimetres. It aims only while an attack button is held.

    void SetMousePosStart(Vec2 mousePos);
    void OnDrag(Vec2 mousePos);
    void OnMouseReleased();
    // A lesson may keep the aim nearer to the middle than its own range, so that the view stays on the enemy
    // whatever way the finger goes. None gives the whole range back.
    void HoldAimWithin(const std::optional<Vec2>& range) { heldRange = range; }

    // While a sword is aimed, drags roll the arms instead of turning the view.
    void SetSwordAimingMode(bool enabled, bool delay);

    void OnKnockOut();
    void OnRevive();
    void OnLvlComplete() { tweenDelayBeforeRestoreRot.Finish(); }

    // Whether a strike lands now. It highlights the modules within the splash, which then share the hit.
    bool IsRaycastingEnemy(float splashRadius);
    std::optional<Vec3> GetRaycastPos() const;

    // A coin is tossed when it faces straight ahead.
    bool isFacedToLeft() const;

private:
    void Update() override;

    void RestoreRotTo(Vec3 angles, float time);
    void OnRestoreDelayOver();
    void BeginMove(Vec3 position, Vec3 angles);
    void Fall(float v);
    void Rise(float v);

    Vec3 posDef{0, 3.5f, 0};
    Vec3 rotDefault{3, 0, 0};
    Vec3 posLootBox{0, 0.5f, 3}; // At the depth of the boxes' stage.
    Ref<Node> lootBoxStage;
    Vec3 knockOutPos{0, 1.175f, 0.5f};
    Vec2 rotRange{25, 25}; // Of pitch and yaw, either way.
    std::optional<Vec2> heldRange;
    float rotStepModifier = 12;      // Degrees for a centimetre of drag,
    float swordRotStepModifier = 30; // and of roll.
    Curve knockOutRotXCurve;
    Curve knockOutPosYCurve;
    Curve splashDamageCurve;

    Vec2 mouseLastPos;
    bool mouseIsPressed = false;
    // Set by the fight's buttons, until the pointer comes up.
    bool onControlButtonPressed = false;
    bool onFireButtonPressed = false;
    std::vector<Subscription> buttonPresses;
    bool swordAimingMode = false;

    TransformValues from;
    TransformValues to;
    TweenValue tweenRestoreRot{1, [this](float v) { Owner().SetLocalAngles(Lerp(from, to, v).rotation); },
                               Easing::InOutQuad};
    TweenValue tweenDelayBeforeRestoreRot{1};
    TweenValue tweenWavingOnPrepare{0, -5, 4,
                                    [this](float yaw) {
                                        Owner().SetLocalAngles({0, yaw, 0});
                                    },
                                    Easing::InOutQuad};
    TweenValue tweenKnockOut{1.8333f, [this](float v) { Fall(v); }};
    TweenValue tweenRevive{1.5f, [this](float v) { Rise(v); }, Easing::InOutQuad};
};

} // namespace game
