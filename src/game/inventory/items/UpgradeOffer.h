#pragma once

#include "game/core/tween/TweenValue.h"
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

    Cost coins;
    Cost cards;
    Color colorEnough;
    Color colorShort;
    Ref<Image> img_upgradeCardImg;
    Ref<Node> go_offLook; // Covers the button's own colours.
    Curve curveScale_upgradeTypeHint;
    Curve curveRotation_upgradeTypeHint;

    TweenValue tween_upgradeTypeHint{0.3f, [this](float progress) { HintAtCard(progress); }};
};

} // namespace game
