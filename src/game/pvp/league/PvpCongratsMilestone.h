#pragma once

#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenValue.h"
#include "game/pvp/league/CongratsFrame.h"

namespace game {

class Income_receivedElement;
class MyButton;

// The popup for the week's milestones: the best place reached, and what reaching it pays, once. Its captions
// and badge pop in by their own PopIn delays.
class PvpCongratsMilestone : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    void Deact();

    // Shows itself when a milestone place is owed; the league screen asks as it finishes opening.
    bool TryToShowUp(float delay);
    void CollectReward();
    bool HideDown();
    bool CanHideDownPVP() const;

    int grantedMilestoneCoins = 0;
    int grantedMilestoneCores = 0;
    int milestoneTopX = -1;

private:
    void Update() override;
    Routine Appear(float delay);
    void OnTapped();

    CongratsFrame frame;
    Ref<Text> text_place;
    Ref<Income_receivedElement> element_coins;
    Ref<Income_receivedElement> element_cores;
    Ref<MyButton> button;

    FlowChecker flowChecker;
    TweenValue tween_main{0.5f, [this](float v) { frame.Place(v); }};
    TweenValue tween_waitAndHide{3};
};

} // namespace game
