/*
 * Shows the place, medal and wings of a rewarded week and pays the reward held in rewardData.
 * TryToShowUp needs that reward to be set, and CollectReward takes it out, so a repeated call
 * returns at once. Coins and cores go to the saved balances, boxes to their shop modules and the
 * item through the loot generator, and each thing shown is gathered into one list for the Income
 * popup. Hiding prepares the next tournament.
 */
#include "game/pvp/league/PvpCongratsWeekly_ok.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyAdvanced.h"
#include "game/inventory/loot_boxes/modules/LootBoxSM_buyUltra.h"
#include "game/player/items/EquipItem.h"
#include "game/player/items/EquipTypePoolsController.h"
#include "game/player/items/Loot.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/EarnedCoresEffect.h"
#include "game/ui/popups/Income.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr int CONFETTI_PLACES = 3;

// Spacing of the received-items popup by the number of elements.
float SpacingFor(size_t elements) {
    // CollectReward passes two to four elements: coins and cores, then perhaps boxes and an item.
    return elements <= 2 ? 50 : elements == 3 ? 40 : 30;
}

} // namespace

void PvpCongratsWeekly_ok::Bind(Fields& fields) {
    CongratsPopup::Bind(fields);
    fields.Required("text_st_place", text_st_place);
    fields.Required("rt_place_123", rt_place_123);
    fields.Required("rt_place_ordinary", rt_place_ordinary);
    fields.Required("text_place_ordinary", text_place_ordinary);
    fields.Required("element_coins", element_coins);
    fields.Required("element_cores", element_cores);
    fields.Required("element_blueBox", element_blueBox);
    fields.Required("element_blueBoxes", element_blueBoxes);
    fields.Required("element_redBox", element_redBox);
    fields.Required("element_redBoxes", element_redBoxes);
    fields.Required("element_item", element_item);
    fields.Required("rt_wing_l", rt_wing_l);
    fields.Required("rt_wing_r", rt_wing_r);
    fields.Required("curve_place_scale", curve_place_scale);
    fields.Required("pe_confetti", pe_confetti);
}

void PvpCongratsWeekly_ok::Init() {
    // The wings mirror each other about x = 0, so the right wing's distance serves for both. Its
    // height in the layout is the end of the rise: at y 100 with a delta of 52 the start is 48.
    // Both are read before SpreadWings first moves the wing.
    wings_posX_abs = std::abs(rt_wing_r->AnchoredPosition().x);
    wings_posY_start = rt_wing_r->AnchoredPosition().y - wings_posY_delta;
    CongratsPopup::Init();
}

void PvpCongratsWeekly_ok::TryToShowUp(int place) {
    if (!rewardData) {
        return;
    }
    text_st_place->SetText(fmt::format("第{} 名", place));
    for (int i = 0; i < 3; ++i) {
        // Place 2 switches on index 1 alone; place 5 switches on none of the three and is left to
        // rt_place_ordinary.
        rt_place_123[i]->SetActive(place == i + 1);
    }
    rt_place_ordinary->SetActive(place > 3);
    text_place_ordinary->SetText(std::to_string(place));
    // The tween starts after a delay, so the first pose is applied now; otherwise the wings would
    // keep their previous pose until then.
    SpreadWings(0);
    tween_wings.Start(0.4f);
    SoundPlayer::inst()->PlayWin();
    Open(0);
}

void PvpCongratsWeekly_ok::CollectReward() {
    if (!rewardData) {
        return;
    }
    // The reward is moved out before anything is paid, so a call that comes in again stops at the
    // check above.
    const PvpWeeklyReward reward = *std::exchange(rewardData, std::nullopt);
    PVPscreenMenu::inst->OnWeeklyRewardCollected();

    Income::Elements elements{element_coins, element_cores};
    element_coins->SetAmountText(std::to_string(reward.coins));
    element_cores->SetAmountText(std::to_string(reward.cores));
    // Both balances are read before the payments, since the effects need the old amounts to count
    // up from.
    const int coinsBefore = Prefs::golda;
    const int coresBefore = Prefs::cores;
    Prefs::AddCores(reward.cores, false, false);
    Prefs::AddGolda(reward.coins, false, true);
    EarnedCoinsEffect::inst->Play({}, coinsBefore, reward.coins, false);
    // Only this effect carries the callback, so it must be played even when the reward has no
    // cores; without it nothing here would ask for WaitAndHide.
    EarnedCoresEffect::inst->Play([this] { WaitAndHide(); }, coresBefore, reward.cores, false);

    const int boxes = reward.lootBoxReward.quantity;
    // A reward holds one type of box. A quantity of 0 or another type adds no element, and a
    // single box has its own element apart from the one for several.
    if (boxes > 0 && reward.lootBoxReward.lootBoxType == LootBoxType::ULTRA) {
        LootBoxSM_buyUltra::inst->AddLootBoxes(boxes, true);
        elements.push_back(boxes == 1 ? element_redBox : element_redBoxes);
    } else if (boxes > 0 && reward.lootBoxReward.lootBoxType == LootBoxType::ADVANCED) {
        LootBoxSM_buyAdvanced::inst->AddLootBoxes(boxes, true);
        elements.push_back(boxes == 1 ? element_blueBox : element_blueBoxes);
    }
    if (reward.itemOfRarityLvl > 0) {
        const std::vector<Loot> loot =
            EquipTypePoolsController::inst->GenerateLoot(nullptr, reward.itemOfRarityLvl, true);
        // The item's element joins the list only when the generator returned an item, so no empty
        // frame is shown.
        if (!loot.empty() && loot.front().lootedItem) {
            Node& element = element_item->Owner();
            // The picture goes to the element's last child, which must therefore carry an Image.
            element.Child(element.ChildCount() - 1)
                .Require<Image>()
                .SetPicture(loot.front().lootedItem->ItemPicture());
            elements.push_back(element_item);
        }
    }
    // The spacing depends on the final count, so this follows all the additions.
    Income::inst->PrepareAndShow_var2(elements, -150, SpacingFor(elements.size()), 5, 135, 0.35f);
    Income::inst->hideOnMasterTap = false;
    Log::Error("PLACE FROM: {}", reward.placeFrom);
    // The test uses the reward's placeFrom, not the place that TryToShowUp displayed.
    if (reward.placeFrom <= CONFETTI_PLACES) {
        pe_confetti->Play();
    }
}

void PvpCongratsWeekly_ok::OnHiding() {
    PVPscreenMenu::inst->PrepareNewTournament(true);
}

void PvpCongratsWeekly_ok::SpreadWings(float progress) {
    const float scale = curve_place_scale.Evaluate(progress);
    const float y = wings_posY_start + wings_posY_delta * Easing::InOutQuad(progress);
    // The side of -1 puts the left wing at negative x and also flips its picture through a
    // negative x scale. Halfway through, both wings are 26 above their start with an alpha of 0.5.
    for (const auto& [wing, side] : {std::pair{rt_wing_l.Get(), -1.f}, std::pair{rt_wing_r.Get(), 1.f}}) {
        wing->SetAnchoredPosition({side * wings_posX_abs, y});
        wing->SetLocalScale({side * scale, scale, 1});
        wing->Require<Image>().SetAlpha(progress);
    }
}

} // namespace game
