#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class EquipmentSpec;

// The row of one stat: its icon, name and value, and the gain that floats up when the value rises. It only
// draws what it is given, so it may outlive the item.
class SpecUpgradeController : public Component {
public:
    void Bind(Fields& fields) override;

    void Prepare(const EquipmentSpec& spec);
    // After an upgrade.
    void ShowGain(const EquipmentSpec& spec, const std::string& gain);
    // What a merge would make of it.
    void ShowNextRarity(EquipmentSpec spec);

private:
    void WriteValue(const std::string& value, bool isGreen);
    void PlayGain(const std::string& gain);
    void PlaceGain();
    void FloatGain(float progress);
    void Bounce(float progress);

    Ref<Image> icon;
    Ref<Text> specNameTxt;
    Ref<Text> specValueTxt;
    Ref<Text> upgradedAmountTxt;
    Color colorRaised;
    Curve curve_bounce;

    TweenValue tween_upEffect{0.55f, [this](float progress) { FloatGain(progress); }};
    TweenValue tween_bounce{0.45f, [this](float progress) { Bounce(progress); }};
};

} // namespace game
