/*
 * Declares the patrol's panel, which owns the patrol itself and drives it: opening loads it, each
 * update advances it and the claim button pays it out. The sliding panel holds the open or closed
 * state and calls back into Place.
 */
#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"
#include "game/worldmap/patrol/Patrol.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class MyButton;
class PatrolShow;
class Patrol_MainButton;

// The patrol's panel: the robot on its rounds, the time gone by, what it has earned and the claim button.
class PatrolScreen : public Component {
public:
    // Set by Init, so it can't be used before that.
    static inline Ref<PatrolScreen> inst;

    void Bind(Fields& fields) override;
    void Init();

    // Both return whether the request was accepted, which for hiding includes one put off until
    // the panel has opened.
    bool ShowUp();
    bool HideDown();

    Patrol patrol;

private:
    void Update() override;

    void Place(float progress);
    void Refresh();
    void OnBackPressed();

    Ref<Patrol_MainButton> mainButton;
    Ref<Node> rt_wrapper;
    Ref<Image> img_darkenScreen_collider;
    Ref<MyButton> btnBck;
    Ref<PatrolShow> topScene;
    Ref<Text> text_timeElapsed;
    Ref<Node> go_txtInProgress;
    Ref<Node> go_underscore;
    Ref<Node> go_txtComplete;
    Ref<MyButton> btnClaim;
    Ref<Text> text_btnClaim;
    Ref<Text> text_timer_btnClaim;
    Color color_bntClaim_off;
    float textClaim_posY_center = 3.5f;

    // These two are overwritten in Init with the scene's own values.
    float textClaim_posY_top = 0;
    float darkness = 1;
    SlidingPanel panel{*this, [this](float progress) { Place(progress); }};
    TweenLoop tween_underscore{0.6f, TweenLoop::Rest{0}, {}};
};

} // namespace game
