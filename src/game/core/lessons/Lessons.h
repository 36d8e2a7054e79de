#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

struct Loot;

// The tutorial as the fights and the screens see it: they tell it what happens, always, and ask it whether
// a lesson is running; each call does nothing unless its lesson is waiting for just that. The tutorial
// derives from it and puts itself in `inst` when it is made.
class Lessons : public Component {
public:
    static inline Ref<Lessons> inst;

    static constexpr int LOOTBOX_STAGE_SIMPLE_SHIELD = 0;
    static constexpr int LOOTBOX_STAGE_ADVANCED_ROCKET = 1;

    // What a battle lesson is waiting for.
    enum class Lesson { NONE, DODGE, DRAG, PUNCH, BLOCK };

    // The battle lessons, which freeze the fight until the right button is pressed.

    Lesson lesson() const { return waitingFor; }
    bool ShieldsPlayer() const { return waitingFor == Lesson::DODGE || waitingFor == Lesson::BLOCK; }

    virtual void CheckOnDodgePressed() = 0;
    virtual void CheckOnPunchPrepared() = 0;
    virtual void CheckOnPunchReleased() = 0;
    virtual void CheckOnBlockPressed() = 0;

    // Each shows its hint at the first use of the weapon that no other hint is in the way of.
    virtual void CheckChargeGunTutorial() = 0;
    virtual void CheckSwordTutorial() = 0;

    // The menu tutorials. A start returns whether it has started.

    bool InMenuTutorialActive() const {
        return running.lootBox || running.shop || running.upgrade || running.merge || running.pvp;
    }

    bool lootboxTutorialActive() const { return running.lootBox; }
    virtual bool CheckStartLootBoxTutorial(int stageToStart) = 0;
    virtual void CheckLootBoxMenuClicked() = 0;
    virtual void CheckLootBoxMenuIsOpened() = 0;
    virtual void CheckLootBoxButtonBuyClicked(bool equip) = 0;
    virtual void CheckLootBoxHolderShown() = 0;
    virtual void CheckEquipItemIsSelected() = 0;
    virtual LootBoxType GetLootBoxTypeForStage() const = 0;
    virtual std::vector<Loot> GetLootBoxDesiredItem() const = 0;

    bool iapTutorialActive() const { return running.shop; }
    virtual bool CheckStartIAPTutorial() = 0;
    virtual void CheckIAPMenuClicked() = 0;
    virtual void CheckIAP_ComboOfferClicked() = 0;

    bool itemUpgradeTutorialActive() const { return running.upgrade; }
    virtual bool CheckStartItemUpgradeTurorial() = 0;
    virtual void OnInventoryShowUp() = 0;
    virtual void OnEquipItemScreenShowUp() = 0;
    virtual void OnClickUpgradeItemButton() = 0;

    bool mergeTutorialActive() const { return running.merge; }
    virtual bool CheckStartMergeTurorial() = 0;
    virtual void OnMergeSystemShowUp() = 0;
    virtual void OnMergeableItemClicked() = 0;
    virtual void OnMergeButtonClicked() = 0;
    virtual void OnMergeComplete() = 0;
    bool SprayBtn_CanClick() const { return !running.upgrade && !running.merge; }

    virtual bool CheckStartPvpTutorial() = 0;
    virtual void OnPvpTutorialComplete() = 0;

protected:
    struct MenuTutorials {
        bool lootBox = false;
        bool shop = false;
        bool upgrade = false;
        bool merge = false;
        bool pvp = false;
    };

    Lesson waitingFor = Lesson::NONE;
    MenuTutorials running;
};

} // namespace game
