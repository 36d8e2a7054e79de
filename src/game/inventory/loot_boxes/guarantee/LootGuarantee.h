#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/inventory/loot_boxes/ItemPlate.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

class LootGuarantee_ItemScreen;

// The banner that shows the announced item of the current kind of box, and how many boxes away it is.
class LootGuarantee : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // Stays off for a box without a guarantee.
    void ShowUp();
    void HideDown();
    void HideItemScreen();
    // Both ways, its idle effects are still until the banner is in again.
    void SetEnabled_banner(bool enabled);

private:
    static constexpr float TIME_STAR_ROT = 5;
    static constexpr float TIME_SLACING_BREATHE = 0.8f;
    static constexpr float FX_DELAY = 1.5f; // Before each bounce of the promise, the first too.

    void OnBannerClicked();
    void OnShown();
    void BounceText(float progress);
    void Breathe(float progress);

    Ref<MyButton> banner;
    ItemPlate plate;
    Ref<Text> tmp_boxQuantLeft;
    Ref<LootGuarantee_ItemScreen> itemScreen;
    Ref<Node> rt_guaranteeTxt; // The promise, which bounces after each rest.
    Ref<Node> rt_star;         // Behind the item, turning one way and back.
    Ref<ParticleSystem> pe_box;

    Vec2 posStd_guaranteeTxt;
    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(shown); }};
    TweenLoop tween_txtBounce{0.65f, TweenLoop::Rest{FX_DELAY}, [this](float v) { BounceText(v); }};
    TweenLoop tween_starRot{TIME_STAR_ROT, TIME_STAR_ROT, [this](float v) {
                                rt_star->SetLocalAngles({0, 0, 360 * v});
                            }};
    TweenLoop tween_boxQuantLeft{TIME_SLACING_BREATHE, TIME_SLACING_BREATHE, [this](float v) { Breathe(v); }};
};

} // namespace game
