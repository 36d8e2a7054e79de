#pragma once

#include <array>
#include <optional>

#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenValue.h"
#include "game/pvp/league/CongratsFrame.h"
#include "game/pvp/league/PvpRewards.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Income_receivedElement;
class MyButton;

// The popup that closes a week whose final place earned a reward: the place's medal between wings, and
// the row's coins, cores, boxes and item, paid once.
class PvpCongratsWeekly_ok : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    void Deact();

    // Does nothing without a chosen row.
    void TryToShowUp(int place);
    void CollectReward();
    bool HideDown();
    bool CanHideDownPVP() const;

    std::optional<PvpWeeklyReward> rewardData;

private:
    void Update() override;
    Routine Appear();
    void OnTapped();
    // The wings fade in, swell along the medal's curve and rise beside it.
    void SpreadWings(float progress);

    CongratsFrame frame;
    Ref<Text> text_st_place;
    std::array<Ref<Node>, 3> rt_place_123;
    Ref<Node> rt_place_ordinary;
    Ref<Text> text_place_ordinary;
    Ref<Income_receivedElement> element_coins;
    Ref<Income_receivedElement> element_cores;
    Ref<Income_receivedElement> element_blueBox;
    Ref<Income_receivedElement> element_blueBoxes;
    Ref<Income_receivedElement> element_redBox;
    Ref<Income_receivedElement> element_redBoxes;
    Ref<Income_receivedElement> element_item;
    Ref<Node> rt_wing_l;
    Ref<Node> rt_wing_r;
    Curve curve_place_scale;
    float wings_posX_abs = 0;
    float wings_posY_start = 0;
    float wings_posY_delta = 52;
    Ref<ParticleSystem> pe_confetti;
    Ref<MyButton> button;

    FlowChecker flowChecker;
    TweenValue tween_main{0.5f, [this](float v) { frame.Place(v); }};
    TweenValue tween_waitAndHide{3};
    TweenValue tween_wings{0.7f, [this](float v) { SpreadWings(v); }};
};

} // namespace game
