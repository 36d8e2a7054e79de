#pragma once

#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenLoop.h"
#include "game/worldmap/missions/HardnessScale.h"
#include "game/worldmap/missions/MissionDescription.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A marker on a planet: the enemy's portrait in a ring that is coloured by hardness, with a check mark once
// the mission is won. Whether it holds a mission and whether it is shown are independent.
class MissionPointer : public Component {
public:
    static constexpr float SHOW_HIDE_TIME = 0.3f;

    void Bind(Fields& fields) override;
    void Init(MissionID id);

    // Reads the save again. True when there is a mission, open or won, and it could be read.
    bool CheckMissionState();
    void SetState(MissionPointerState newState, bool toggleOff, bool writeData);
    // Shows the mission's enemy, whose portrait it has made ahead.
    void Portray();
    // Saves the place in the world where it will next appear.
    void SetPosition(Vec3 pos, bool write);

    // False for a marker without a mission, which stays hidden.
    bool Show(float delay);
    void Hide();
    void Deact();
    void SetColor();
    // Puts an effect on it, to move and grow with it.
    void Attach(Node& effect, float scale = 1);
    // Shares of the usual sizes, for effects.
    void SetSize(float share) { Owner().SetLocalScale(scaleStd * share); }
    void SetCheckMarkSize(float share);

    // A weakening is saved at once, and shown when its projectile lands.
    void OnEnemyWeaken_write();
    void OnEnemyWeaken_SetColor();

    int pointerID() const { return missionDescription.id.pointerID; }
    MissionPointerState state() const { return missionState; }
    bool HasOpenMission() const { return missionState == MissionPointerState::HAS_MISSION; }
    bool CanBeWeakened() const { return HasOpenMission() && missionDescription.CanBeWeakened(); }
    bool IsShown() const { return flowChecker.IsOnOrShowing(); }
    float currDelay() const { return showDelay; }
    Node& targetPoint() const { return *target; }

    MissionDescription missionDescription;

private:
    void LateUpdate() override;

    std::string PositionID() const;
    void ScaleTo(float share, Easing easing, float delay);
    void OnScaled();
    void ReleaseEffects();
    void StartIdling();
    void StopIdling();
    void MovePortrait(int axis, float swing);

    Ref<SpriteRenderer> maskSprite;
    Ref<SpriteRenderer> bgSprite;
    Ref<SpriteRenderer> sr_enemy;
    Ref<SpriteRenderer> sr_ring;
    Ref<Node> target;
    Ref<Node> checkMark;
    Ref<Node> go_weakenOk;

    MissionPointerState missionState = MissionPointerState::WITHOUT_MISSION;
    FlowChecker flowChecker;
    float scaleStd = 1;
    float showDelay = 0;
    TweenValue tweenShow{SHOW_HIDE_TIME};
    TweenLoop tween_renderPosX{0.7f, 1, [this](float v) { MovePortrait(0, v); }};
    TweenLoop tween_renderPosY{0.7f, 1, [this](float v) { MovePortrait(1, v); }};
    TweenLoop tween_renderScale{1, 1.4f, {}};
    TweenLoop tween_ringRot{1.4f, 2, {}};
};

} // namespace game
