#include "game/inventory/items/SpecUpgradeController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inventory/effects/Plus1effect.h"
#include "game/player/items/EquipmentSpec.h"

namespace game {
namespace {

constexpr float GAIN_RISE = 15;
// Between the gain and the value that it belongs to, and the least between it and the name.
constexpr float GAIN_TO_VALUE = 7;
constexpr float GAIN_TO_NAME = 1;

// Where a text's letters begin or end along its row.
float EdgeInRow(const Text& text, bool end) {
    const Rect extent = text.Extent();
    return text.Owner().LocalPosition().x + (end ? extent.max.x : extent.min.x) * text.Owner().LocalScale().x;
}

} // namespace

void SpecUpgradeController::Bind(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("specNameTxt", specNameTxt);
    fields.Required("specValueTxt", specValueTxt);
    fields.Required("upgradedAmountTxt", upgradedAmountTxt);
    fields.Required("colorRaised", colorRaised);
    fields.Required("curve_bounce", curve_bounce);
}

void SpecUpgradeController::Prepare(const EquipmentSpec& spec) {
    icon->SetEnabled(spec.icon != nullptr);
    icon->SetPicture(spec.icon);
    specNameTxt->SetText(spec.specName + " :");
    WriteValue(spec.CurrValueToString(), !spec.canUpgrade());

    tween_upEffect.Break();
    tween_bounce.Break();
    upgradedAmountTxt->Owner().SetActive(false);
    specValueTxt->Owner().SetLocalScale(1);
}

void SpecUpgradeController::ShowGain(const EquipmentSpec& spec, const std::string& gain) {
    WriteValue(spec.CurrValueToString(), !spec.canUpgrade());
    PlayGain(gain);
}

void SpecUpgradeController::ShowNextRarity(EquipmentSpec spec) {
    std::string value = spec.CurrValueToString();
    const std::string gain = spec.canUpgrade() ? spec.CalculateNextRarityLvl(false, value) : "";
    WriteValue(value, spec.canUpgrade());
    if (spec.canUpgrade()) {
        PlayGain(gain);
    }
}

void SpecUpgradeController::WriteValue(const std::string& value, bool isGreen) {
    specValueTxt->SetText(value);
    specValueTxt->SetColor(isGreen ? colorRaised : Color::WHITE);
}

void SpecUpgradeController::PlayGain(const std::string& gain) {
    upgradedAmountTxt->SetText(gain);
    PlaceGain();
    upgradedAmountTxt->Owner().SetActive(true);
    tween_upEffect.onComplete = [this] { upgradedAmountTxt->Owner().SetActive(false); };
    tween_upEffect.Start();
    tween_bounce.Start();
}

// No one place suits every row: a short name may stand beside a long value and its long gain. So the gain
// fills the room between the two, right against the value, and shrinks when it is too wide for it.
void SpecUpgradeController::PlaceGain() {
    const float nameEnd = EdgeInRow(*specNameTxt, true);
    const float valueStart = EdgeInRow(*specValueTxt, false);
    Node& node = upgradedAmountTxt->Owner();
    node.SetSizeDelta({std::max(valueStart - GAIN_TO_VALUE - nameEnd - GAIN_TO_NAME, 1.0f), 0});
    // Its pivot is its right edge.
    const float shift = valueStart - GAIN_TO_VALUE - node.LocalPosition().x;
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(shift, 0));
}

void SpecUpgradeController::FloatGain(float progress) {
    Node& node = upgradedAmountTxt->Owner();
    upgradedAmountTxt->SetAlpha(Plus1effect::inst->curve_alpha.Evaluate(progress));
    node.SetAnchoredPosition({node.AnchoredPosition().x, GAIN_RISE * Easing::OutQuad(progress)});
}

void SpecUpgradeController::Bounce(float progress) {
    specValueTxt->Owner().SetLocalScale({1, curve_bounce.Evaluate(progress), 1});
}

} // namespace game
