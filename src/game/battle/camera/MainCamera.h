#pragma once

#include "engine/base/Signal.h"
#include "game/battle/camera/CameraShake.h"
#include "game/battle/camera/SkyFade.h"
#include "game/core/values/TransformValues.h"

namespace engine {
class Camera;
}

namespace game {

// The one camera of the world. It hangs in the aim rig, whose origin is the robot's eye, and glides between
// named poses, fading sky and fog where the next pose needs others. A move that interrupts another sets out
// from wherever the camera is.
class MainCamera : public Component {
public:
    enum class PositionState {
        NONE,
        PREPARE,
        INVENTORY,
        UPGRADE,
        FIRST_PERSON,
        LOOTBOX_PREPARE_IN,
        LOOTBOX_PREPARE_OUT,
        LOOTBOX_SHOW,
        PLANETS,
        PLANET_MISSION,
        CUSTOMIZATION
    };

    static inline Ref<MainCamera> inst;

    // Raised when a move has ended, with the pose it arrived in.
    static inline Signal<PositionState> moveEnded;
    // Raised on the way to first person, once the camera is so near the robot's eye that its own body
    // would fill the view.
    static inline Signal<> eyeReached;

    // The sky of the planets' poses, which the planets' scene gives as it starts.
    std::function<Atmosphere()> spaceAtmosphere;

    void Bind(Fields& fields) override;
    void Init();

    Node& transform() const { return Owner(); }
    Camera& cameraMain() const;
    // Where a point of the world is seen, in the space of a node of the canvas.
    Vec2 ProjectInto(const Node& rectangle, Vec3 worldPoint) const;
    // Where the enemies' projectiles fly to.
    Node& projectileTarget() const { return *target; }
    // The pose that it is in or on its way to.
    PositionState positionState() const { return state; }
    bool IsMoving() const { return tweenCameraGo.IsActive(); }

    float fov() const;
    void SetFov(float degrees);

    // Snaps to the menu pose, unless it is there or on its way there.
    void Prepare();
    void GoFirstPerson();
    void GoPrepare(float time);
    void GoInventoryMenuPos(float time);
    // A close-up, from which it returns to the inventory by itself.
    void GoUpgradePos(const TransformValues& pose);
    void GoLootBoxPreparePos(bool posIn, float time);
    void GoLootBoxShowPos();
    // Snaps when `time` is 0.
    void GotoPlanetsMenu(float time);
    void SlidePlanetsMenuPos(float time);
    void GotoCustomization();
    // Frames the planets map anew after the banner has come or gone.
    void SwitchPos_main();

    // A rattle when `easingNormal`, else a single jolt. A negative time means the usual second.
    void EnableShaking(float force, bool easingNormal = true, float shakingTime = -1);
    void EnableShakingOnBomb();
    void FinishShaking() { shake->Finish(); }

    void SetKnockOutRotPercent(float val);
    void SetReviveRotPercent(float val);

private:
    struct Shot {
        TransformValues pose;
        float fov = 0;
    };

    Shot InventoryShot(const TransformValues& pose) const;
    Shot LootBoxShot(const TransformValues& pose) const;
    Shot PlanetsShot() const;
    Shot MissionShot() const;

    void Show(const Shot& shot);
    void Move(PositionState newState, const Shot& shot, float time, Easing easing = Easing::InOutQuad);
    void MoveBeforeRobot(PositionState newState, const Shot& shot, float time);
    void MoveToSpace(PositionState newState, const Shot& shot, float time);
    void FadeToLocationSky();
    void TakeRigHome();

    void StepMove(float progress);
    void HideBodyInFirstPerson() const;
    void EndMove();
    void EndCloseUp();

    std::vector<Ref<Camera>> overlays;
    Ref<Node> target;
    float fovPrepare = 50;
    float fovStd = 25.5f;
    float fovLootBox = 35;
    TransformValues transformValuesPrepare;
    TransformValues transformValuesInventoryMenu;
    TransformValues transformValuesLootBoxPrepare;
    TransformValues transformValuesLootBoxShow;
    TransformValues transformValuesCustomization;
    TransformValues transformValuesPlanetsDef;
    TransformValues transformValuesPlanetsMission;
    Easing goFirstPersonEasing;
    Ref<CameraShake> shake;
    SkyFade skyFade;

    PositionState state = PositionState::NONE;
    Shot moveFrom;
    Shot moveDiff;
    bool affectObservableParent = false;
    TweenValue tweenCameraGo{1, [this](float progress) { StepMove(progress); }};
    TweenValue tweenReturnToPrepare{1.5f};
};

} // namespace game
