#pragma once

#include <array>
#include <optional>

#include "game/pvp/league/CongratsPopup.h"
#include "game/pvp/league/PvpRewards.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Income_receivedElement;

// The popup that closes a week whose final place earned a reward: the place's medal between wings, and
// the row's coins, cores, boxes and item, paid once.
class PvpCongratsWeekly_ok : public CongratsPopup {
public:
    void Bind(Fields& fields) override;
    void Init();

    // Does nothing without a chosen row.
    void TryToShowUp(int place);
    void CollectReward() override;

    std::optional<PvpWeeklyReward> rewardData;

private:
    bool IsOwed() const override { return rewardData.has_value(); }
    void OnHiding() override;
    void OnGone() override { tween_wings.Break(); }
    // The wings fade in, swell along the medal's curve and rise beside it.
    void SpreadWings(float progress);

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

    TweenValue tween_wings{0.7f, [this](float v) { SpreadWings(v); }};
};

} // namespace game
