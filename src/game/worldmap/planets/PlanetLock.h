#pragma once

#include "engine/math/Curve.h"
#include "game/core/save/SavedTypes.h"
#include "game/core/tween/TweenLoop.h"

namespace engine {
class Text;
}

namespace game {

class PlanetScene;

// The badge on a locked planet: its price, the boxes that unlocking pays, and a lively prompt once the player
// has the points.
class PlanetLock : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(const PlanetScene& planet);

    // Shows price or prompt, as the points now stand. With `onPrepare` the badge is switched off.
    void Prepare(bool onPrepare);
    void Show();
    void Hide() { tween_hide.Start(); }

    LootBoxType lootBoxForUnlock_type() const { return boxType; }
    int lootBoxForUnlock_quantity() const { return boxQuantity; }

private:
    void LateUpdate() override;

    void CheckStartFX();
    void StopFX();
    void Rock(float progress);
    void PulsePrompt(float swing);
    void PulseBox(float progress);

    Ref<Node> trans_fxWrapper;
    Ref<Node> go_pricePP;
    Ref<Text> text_price;
    Ref<Text> text_has;
    Ref<Node> go_tapToUnlockTxt;
    Ref<Node> go_notificationUnlock;
    Ref<Node> trans_lootBox;
    Curve curve_notification;
    LootBoxType boxType = LootBoxType::ULTRA;
    int boxQuantity = 1;

    Ref<const PlanetScene> planetScene;
    Vec3 tapToUnlockTxt_stdScale{1};
    TweenValue tween_hide{0.2f, [this](float v) { Owner().SetLocalScale(Easing::OutBack(1 - v)); }};
    TweenLoop tweenFx_lock{0.5f, TweenLoop::Rest{1.1f}, [this](float v) { Rock(v); }};
    TweenLoop tweenFx_tapToUnlock{1.22f, 1.22f, [this](float v) { PulsePrompt(v); }};
    TweenLoop tweenFx_lootBoxScale{0.52f, TweenLoop::Rest{2.3f}, [this](float v) { PulseBox(v); }};
};

} // namespace game
