#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
}

namespace game {

class MyButton;
class WeakenProjectile;

// The weakening on a mission's card: first the offer, then the rocket, then the mark that it has been done.
class EnemyWeaken : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // There is no offer during the cooldown, or without a video.
    void TryToShowUp(bool enemyIsAlreadyWeaken);
    void Deact();

private:
    void ShowMark();
    void HideOffer();
    void OnPressed();
    void OnVideoWatched();
    void GrowOffer(float progress);
    void Flare(float progress);

    Ref<MyButton> button;
    Ref<Node> rt_sight;
    Ref<Node> rt_adsImg;
    Ref<Node> rt_shieldPart;
    Ref<Node> go_enemyWeakenOk;
    Ref<Image> weakenOkFlare;
    Ref<WeakenProjectile> projectile;
    Ref<Node> launchPos;

    SlidingPanel offer{*this, [this](float progress) { GrowOffer(progress); }};
    TweenLoop tween_adsImgFX{0.5f, TweenLoop::Rest{1.7f}, {}};
    TweenLoop tween_shieldPartFX{1.2f, 1.7f, {}};
    TweenLoop tween_enemyWeakenOkFX{3, TweenLoop::Rest{0}, [this](float v) { Flare(v); }};
};

} // namespace game
