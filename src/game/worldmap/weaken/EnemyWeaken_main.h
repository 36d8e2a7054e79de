#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;
class OfferCooldownTimer;

// The map's weakening button, which puts sights on the markers for the player to choose one. It also sells
// every weakening for a video and counts them: after the last of a round comes a cooldown.
class EnemyWeaken_main : public Component {
public:
    static inline Ref<EnemyWeaken_main> inst;

    static bool IsVideoReady();

    void Bind(Fields& fields) override;
    void Init();

    void ShowUp(float delay);
    void HideDown();
    void Deact();

    void ToggleTapToSelectMode(bool toggleOn, bool btnClick);
    // A tap on a marker now weakens it, and opens no card.
    bool IsSelecting() const { return !panel.IsOff() && tapToSelect_toggledOn; }
    bool IsCoolingDown() const { return weaken_times_used_curr == COOLING_DOWN; }

    // Once the video has been watched, it calls `weaken` and counts the use.
    void WeakenForVideo(Action weaken);

private:
    static constexpr int COOLING_DOWN = -1;

    void Update() override;

    void OnPressed();
    void OnWeakenUsed();
    void SetTimesUsed(int times);
    void PrepareButton();
    void UpdateTextTimes();
    void Place(float progress);

    Ref<MyButton> button;
    Ref<OfferCooldownTimer> cooldownTimer;
    Ref<Node> rt_crosshair;
    Ref<Node> rt_bolt;
    Ref<Node> rt_ads;
    Ref<Text> text_times;
    Easing curve_outBack_showHide;

    int weaken_times_used_curr = 0;
    bool tapToSelect_toggledOn = false;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenLoop tween_animateBolt{0.45f, TweenLoop::Rest{4}, {}};
    TweenLoop tween_animateAds{0.45f, TweenLoop::Rest{4}, {}};
};

} // namespace game
