#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class FakeOpponentVar;
class PvpRealPlayerRobotView;

// The search for an opponent, told as a roulette: a row of rivals' cards spins past a frame and stops on the
// one that the opponent robot is dressed as, then the fight is announced and the arena prepared.
class MatchmakingScreen : public Component {
public:
    // Raised as the announced fight is about to begin, before the camera turns to the arena: the arena's
    // background is chosen then.
    static inline Signal<> fightBegins;

    void Bind(Fields& fields) override;
    void Init();

    void ShowUp(float hardnessPercent);
    // `onPVPmenuHide`: the whole league screen is closing, so without an animation of its own.
    void HideDown(bool onPVPmenuHide);

    bool isActive = false;

    // The chooser's length for a stop at `count` of `cards`: 2 s at card 10, 3.5 s at the last.
    static float SpinTime(int count, int cards);

private:
    void ResetView();
    void OnChooserEnd();
    Routine StartBattle();
    void SetCaptionsAlpha(float alpha);

    Ref<Text> txt_searching;
    Ref<Text> txt_dots;
    Ref<Node> rt_txtGetReady;
    Ref<Node> rt_vs;
    std::vector<Ref<Image>> imgs_vs;
    float vs_maxScale = 5;
    Ref<ParticleSystem> pe_circlesVS;
    std::vector<Ref<Node>> rts_lines;
    Ref<Node> rt_realPlayer;
    Ref<Node> rt_opponent;
    Ref<PvpRealPlayerRobotView> playerView;
    Ref<Node> rt_fakeOpponentsContent;
    float fakeOpponentsContent_stdPosX = -3;
    float wait_startBattle = 0.55f;

    std::vector<Ref<FakeOpponentVar>> fakeOpponentVars;
    Ref<FakeOpponentVar> chosenOpponent;
    float cellWidth = 0;
    float cellSpacingX = 0;
    float chosenOpponent_deltaY = 0;
    Vec3 vsScale{1};
    float vsPosY = 0;

    void PlaceVersus(float progress);
    void ShakeVersus(float progress);
    void PlaceRow(float progress);
    void PlaceGetReady(float progress);

    TweenValue tween_searching{0.15f, [this](float v) { SetCaptionsAlpha(v); }};
    TweenValue tween_dots{0.5f};
    TweenValue tween_player{0.25f, [this](float v) { rt_realPlayer->SetLocalScale(v); }, Easing::OutBack};
    TweenValue tween_vs{0.43f, [this](float v) { PlaceVersus(v); }};
    TweenValue tween_opponent{0.25f, [this](float v) { rt_opponent->SetLocalScale(v); }, Easing::OutBack};
    TweenValue tween_chooser{1, [this](float v) { PlaceRow(v); }, Easing::OutQuad};
    TweenValue tween_vsShake{0.45f, [this](float v) { ShakeVersus(v); }};
    TweenValue tween_getReady{0.45f, [this](float v) { PlaceGetReady(v); }, Easing::OutBack};
    TweenValue tween_hide{0.2f, [this](float v) { Owner().SetLocalScale(v); }, Easing::InQuad};
};

} // namespace game
