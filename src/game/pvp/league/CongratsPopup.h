#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/pvp/league/CongratsFrame.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// What the league's paying popups share, for a milestone and for a week's reward: they grow in with their
// frame, pay as they finish growing, and shrink away on a tap once paid, or by themselves a few seconds
// after the pay has landed. A subclass fills its captions, calls Open and says what it pays.
class CongratsPopup : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    void Deact();

    virtual void CollectReward() = 0;
    bool HideDown();
    // Whether the league screen may close under it: not while a reward is still owed.
    bool CanHideDownPVP() const;

protected:
    static constexpr float SHOW_TIME = 0.5f;

    // Activates it and lets it grow in after `delay` seconds.
    void Open(float delay);
    // Starts the count to hiding by itself: when the pay's effects have landed.
    void WaitAndHide() { tween_waitAndHide.Start(); }

    virtual bool IsOwed() const = 0;
    // Beyond shrinking: what else goes when it starts to hide, and when it is gone.
    virtual void OnHiding() {}
    virtual void OnGone() {}

    CongratsFrame frame;

private:
    void Update() override;
    Routine Appear(float delay);
    void OnTapped();
    void Clear();

    Ref<MyButton> button;
    SlidingPanel panel{*this, [this](float shown) { frame.Place(shown); }};
    TweenValue tween_waitAndHide{3};
    TweenValue tween_tapToClose{CongratsFrame::TAP_TO_CLOSE_FADE,
                                [this](float alpha) { frame.SetTapToCloseAlpha(alpha); }};
};

} // namespace game
