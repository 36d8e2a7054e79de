#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/buttons/MyButton.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class EquipItem;

// The part of the item screen that offers the next level: its price beside what the player has, and the
// button that pays it, or the one that plays a video when cards are short.
class UpgradeOffer : public Component {
public:
    static constexpr const char* VIDEO_POSITION = "upgrade_dj_qrtb";

    void Bind(Fields& fields) override;
    void Init();

    void Show(const EquipItem& item);
    // Draws the eye to the kind of card that is asked for.
    void PlayCardHint() { tween_upgradeTypeHint.Start(); }

    Ref<MyButton> btnUpgrade_std;
    Ref<MyButton> btnUpgrade_ads;
    Ref<Node> go_upgradeNotification;

private:
    struct Cost {
        Ref<Text> inStock;
        Ref<Text> price;

        void Bind(Fields& fields);
    };

    void WriteCost(const Cost& cost, const std::string& owned, int price, bool isEnough) const;
    void HintAtCard(float progress);
    void Wobble(float progress);

    Cost coins;
    Cost cards;
    Color colorEnough;
    Color colorShort;
    Ref<Image> img_upgradeCardImg;
    Ref<Node> go_offLook; // Covers the button's own colours.
    Curve curveScale_upgradeTypeHint;
    Curve curveRotation_upgradeTypeHint;
    Ref<Node> rt_btnUpgrade_ads;      // What swells while the video button waits,
    Ref<Node> rt_btnUpgrade_adsImg;   // and its picture
    Ref<Node> rt_btnUpgrade_adsImgBg; // and what that stands on, which rock.
    float btnUpgradeAds_scaleStd = 1;
    Curve curveScale_btnAds;
    Curve curveRotation_btnAdsImgs;

    TweenValue tween_upgradeTypeHint{0.3f, [this](float progress) { HintAtCard(progress); }};
    TweenLoop tween_btnAds{2, TweenLoop::Rest{0}, [this](float progress) { Wobble(progress); }};
};

} // namespace game
