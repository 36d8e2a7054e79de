#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/FlowChecker.h"
#include "game/core/save/SavedTypes.h"
#include "game/core/tween/TweenValue.h"

namespace game {

class CollectedLootRows;
class EquipItem;
class LootBoxSeller;
class LootBoxSM_buyTutorial;
class LootBoxSM_NOKO;
class LootBoxSubMenu;
class LootGuarantee;
class Swipe;
class TotalLootCollector;
struct Loot;

// Conducts the loot-box screen: which kind of box is shown, what follows each step of an opening, and
// whether anything may be pressed. It knows neither prices nor chances. Loot is the player's, and saved,
// from the moment that a box begins to open; all that follows only shows it.
class LootBoxesMenuController : public Component {
public:
    // What to do with the next box that lands.
    enum class Opening { NONE, ONE, ALL };

    static inline Ref<LootBoxesMenuController> inst;

    void Bind(Fields& fields) override;
    void Init();

    // For the tab.

    bool ShowUp();
    // Refused in the tutorial, and unless CanClick.
    void HideDown();
    // Fully shown, with nothing on the move.
    bool CanClick() const;
    bool HasLootboxes() const { return BestModuleWithBoxes() != nullptr; }
    const FlowChecker& flowChecker() const { return flow; }

    // For the panels and the swipe area.

    // None until the screen has been opened.
    LootBoxSubMenu* currBuyModule() const { return currModule; }
    LootGuarantee& lootGuarantee() const;
    bool CanChangeBoxType() const;
    // The boxes stand to be chosen, with no loot on its way or on show.
    bool OffersAChoice() const;
    void SwitchToSubMenu(LootBoxSubMenu& newModule);
    void OnTapComplete();

    void PrepareLootHolders(const std::vector<Loot>& loot);
    void OpenCurrentLootBox();
    void HideThisBoxAndShowNextBox(Opening next);

    // For the loot on show.

    void OnLootShowUpComplete();
    void EquipLootedItem(EquipItem& item);
    // Pulls the camera out to the robot.
    void OnNewLootItemClicked();

    // For the scene.

    void OnCameraArrived(bool exited);
    void OnLootBoxTouchesFloor();
    void OnLootBoxArrived(LootBoxType boxType);
    void StartCollectedLootFX();

private:
    enum class BoxAnimationState {
        NONE,
        SINGLE,  // One box is opening, or going away to fall in again.
        MULTIPLE // All are falling in.
    };

    LootBoxSeller* BestModuleWithBoxes() const;
    LootBoxSubMenu& ChooseFirstModule() const;
    void CheckAndShowCurrModuleAfterOk();
    void RunFlow(FlowChecker::FlowState state, float time);

    std::array<Ref<LootBoxSeller>, 3> sm_modules_buy; // In the order of LootBoxType.
    Ref<LootBoxSM_buyTutorial> module_buyTutorial;
    Ref<LootBoxSM_NOKO> module_NOKO;
    Ref<LootGuarantee> guaranteeBanner;
    Ref<CollectedLootRows> collectedLoot;
    Ref<TotalLootCollector> totalLootCollector;
    Ref<Swipe> swipeBoxesController;
    AudioClip lootBoxHideSnd;

    FlowChecker flow;
    TweenValue tweenShowHide{1};
    Ref<LootBoxSubMenu> currModule;
    BoxAnimationState boxAnimationState = BoxAnimationState::NONE;
    Opening openNextBoxes = Opening::NONE;
    bool isCameraMoving = false;
    bool cameraExited = false;
    bool isLootComing = false;
};

} // namespace game
