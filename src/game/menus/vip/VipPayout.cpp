/*
 * Splits a reward into two steps: Pay credits it at once and keeps a copy in `unshown`, and
 * TryPlayAndResetRewardFX later plays the effects from that copy. The player therefore owns the
 * reward even if the effects are never seen. VipPack calls the second step when its panel starts
 * to hide and before it pays again.
 */
#include "game/menus/vip/VipPayout.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyAdvanced.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/vip/VipLook.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/EarnedCoresEffect.h"
#include "game/ui/popups/Income.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr float POPUP_SPACING = 40;
constexpr float POPUP_TIME = 5;
constexpr float POPUP_HEIGHT = 200;
constexpr float POPUP_HEIGHT_TWO_ROWS = 300;
constexpr std::size_t ELEMENTS_IN_A_ROW = 4;
constexpr float POPUP_DELAY = 0.35f;

} // namespace

void VipPayout::Bind(Fields& fields) {
    fields.Required("income_look", income_look);
    fields.Required("income_lootBoxes", income_lootBoxes);
    fields.Required("income_golda", income_golda);
    fields.Required("income_cores", income_cores);
    fields.Required("pe_confetti", pe_confetti);
}

void VipPayout::Pay(const VipReward& reward) {
    // Replaces any reward still waiting for its effects, so those have to be played before the
    // next payment.
    unshown = reward;
    if (reward.look) {
        SetVipSkinsTemp(true);
        MM_Btn_Inventory::inst->CheckAndStartNotif_onNewSkinAdded();
    }
    if (reward.boxes > 0) {
        LootBoxSM_buyAdvanced::inst->AddLootBoxes(reward.boxes, false);
    }
    if (reward.coins > 0) {
        Prefs::AddGolda(reward.coins, false, true);
    }
    if (reward.cores > 0) {
        Prefs::AddCores(reward.cores, false, false);
    }
    // Written out once, after all parts of the reward have been credited.
    Preferences::Flush();
}

void VipPayout::TryPlayAndResetRewardFX() {
    // Empties `unshown` before anything plays, so a second call finds no reward and shows nothing.
    const VipReward reward = std::exchange(unshown, {});
    Income::Elements elements;
    const auto add = [&elements](const Ref<Income_receivedElement>& element, int amount) {
        element->SetAmountText(std::to_string(amount));
        elements.push_back(element);
    };
    if (reward.boxes > 0) {
        add(income_lootBoxes, reward.boxes);
    }
    // Counted back from the balance as it is now, since the player may have spent or earned meanwhile.
    if (reward.coins > 0) {
        // With a balance of 500 after a reward of 100, the effect starts from 400 and adds 100.
        EarnedCoinsEffect::inst->Play({}, Prefs::golda - reward.coins, reward.coins, false);
        add(income_golda, reward.coins);
    }
    if (reward.cores > 0) {
        EarnedCoresEffect::inst->Play({}, Prefs::cores - reward.cores, reward.cores, false);
        add(income_cores, reward.cores);
    }
    if (reward.look) {
        elements.insert(elements.end(), income_look.begin(), income_look.end());
    }
    if (!elements.empty()) {
        // Look elements count too: boxes, coins and cores with two look elements make five, which
        // is more than one row of four and needs the taller popup.
        const float height = elements.size() > ELEMENTS_IN_A_ROW ? POPUP_HEIGHT_TWO_ROWS : POPUP_HEIGHT;
        Income::inst->PrepareAndShow_var1(elements, 0, POPUP_SPACING, POPUP_TIME, height, POPUP_DELAY);
        pe_confetti->Play();
    }
}

} // namespace game
