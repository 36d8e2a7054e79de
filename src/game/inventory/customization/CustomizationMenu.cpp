/*
 * Opens and closes the outfit menu in exchange for the inventory, switches its tabs and looks up
 * outfits for other code. Creation gives each cell pool its kind by its tab's position, so the
 * tabs' order must match CustomizationType. ShowUp and HideDown move the sheet, the camera, the
 * robot and the inventory together, and CanClick keeps input out while either menu is in between.
 */
#include "game/inventory/customization/CustomizationMenu.h"

#include "game/battle/camera/MainCamera.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationCellsPool.h"
#include "game/inventory/customization/NameChanger.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/inventory/customization/PlayerCustomizerRotator.h"
#include "game/inventory/customization/SprayBtn.h"
#include "game/inventory/items/InventoryMenu.h"

namespace game {
namespace {

constexpr float SHOW_DELAY = 0.08f;
constexpr float SHOW_TIME = 0.3f;
constexpr float HIDE_TIME = 0.18f;
constexpr float CAMERA_RETURN_TIME = 0.681f;

} // namespace

void CustomizationMenu::Tab::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("pressedLook", pressedLook);
    fields.Required("cellsPool", cellsPool);
}

void CustomizationMenu::Bind(Fields& fields) {
    fields.Required("sheet", panel.node);
    fields.Required("tabs", tabs);
    fields.Required("sprayBtn", sprayBtn);
    fields.Required("buttonClose", buttonClose);
    fields.Required("rotator", rotator);
    fields.Required("nameChanger", nameChanger);
    fields.Required("tabSound", tabSound);
}

void CustomizationMenu::OnCreate() {
    inst = this;
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].cellsPool->Init(static_cast<CustomizationType>(i));
        tabs[i].button->onClick = [this, i] {
            if (CanClick()) {
                Press(i);
            }
        };
    }
    buttonClose->onClick = [this] { HideDown(true); };
    sprayBtn->Init();
    rotator->Init();
    nameChanger->Init();
    panel.Deact();
}

bool CustomizationMenu::CanClick() const {
    // The sheet must have fully arrived and the inventory be fully gone, so clicks during the
    // change between them are dropped. Cells ask this too.
    return panel.IsOn() && InventoryMenu::inst->flowChecker().IsOff();
}

void CustomizationMenu::ShowUp() {
    if (!panel.IsOff() || !InventoryMenu::inst->CanHide() || PlayerCustomizer::inst->active() ||
        Lessons::inst->InMenuTutorialActive()) {
        return;
    }
    // Puts the sheet at its lowest point before the delayed slide starts.
    Place(0);
    panel.Show(SHOW_TIME, Easing::InOutQuad, SHOW_DELAY);
    // Pressing the tab that is already current skips the hiding but still shows its pool, which
    // brings the tiles up to date.
    Press(currTab);
    nameChanger->Prepare();
    MainCamera::inst->GotoCustomization();
    PlayerCustomizer::inst->Enable();
    InventoryMenu::inst->HideDown(true);
}

void CustomizationMenu::HideDown(bool returnToInvMenu) {
    // This holds for calls from code as well as for the close button: a request made during a
    // slide is ignored.
    if (!CanClick()) {
        return;
    }
    panel.Hide(HIDE_TIME, Easing::InOutQuad);
    for (const Tab& tab : tabs) {
        // Covers the tabs that were not opened in this visit as well.
        tab.cellsPool->SetAllSeen();
    }
    if (returnToInvMenu) {
        InventoryMenu::inst->ShowUp(true);
    }
    MainCamera::inst->GoInventoryMenuPos(CAMERA_RETURN_TIME);
    PlayerCustomizer::inst->Hide(!returnToInvMenu);
    nameChanger->Close();
    sprayBtn->DeactNotification();
    // Raised after the outfits are marked as seen, so that listeners who look at the badges find
    // the new state.
    InventoryNews::itemsChanged.Raise();
    SoundPlayer::inst()->PlayButtonClick();
}

void CustomizationMenu::Press(size_t tab) {
    SoundPlayer::inst()->PlaySoundFX(tabSound, 1, 0, 1);
    // The old pool is hidden only on a real change of tab, since hiding it also marks its outfits
    // as seen.
    if (tab != currTab) {
        tabs[currTab].pressedLook->SetActive(false);
        tabs[currTab].cellsPool->Hide();
    }
    currTab = tab;
    tabs[tab].pressedLook->SetActive(true);
    tabs[tab].cellsPool->Show();
}

void CustomizationMenu::Place(float shown) {
    // Runs from -510 at 0 through -255 at one half to 0 when fully shown.
    panel.node->SetAnchoredPosition({0, POS_Y_HIDDEN + POS_Y_DELTA * shown});
}

const CustomizationMenu::Cells& CustomizationMenu::GetCellsOfType(CustomizationType kind) const {
    return tabs[static_cast<size_t>(kind)].cellsPool->cells();
}

CustomizationCell* CustomizationMenu::GetCell(CustomizationType kind, int outfitID) const {
    const Cells& cells = GetCellsOfType(kind);
    const int count = static_cast<int>(cells.size());
    // In a pool of 5, ids 0 to 4 give their own cell, 5 gives null and -1 gives a random one.
    return outfitID < count ? cells[outfitID < 0 ? Random::Range(0, count) : outfitID].Get() : nullptr;
}

CustomizationCell& CustomizationMenu::GetSubscriptionCell(CustomizationType kind) const {
    const Cells& cells = GetCellsOfType(kind);
    const auto found =
        std::ranges::find_if(cells, [](CustomizationCell* cell) { return cell->IsSubscription(); });
    // If the kind has no subscription cell, the index equals the size and at() throws instead of
    // reading past the end.
    return *cells.at(found - cells.begin());
}

bool CustomizationMenu::HasAtLeastOneUnseenSkin() const {
    return std::ranges::any_of(tabs, [](const Tab& tab) {
        return std::ranges::any_of(tab.cellsPool->cells(),
                                   [](CustomizationCell* cell) { return cell->IsUnseen(); });
    });
}

} // namespace game
