#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

class EquipItem;
class EquipSlot;
class JHand;
class MM_Btn;
class ShopHint;
class TutorialHint;
struct Loot;

// Teaches the game. The fights and the menus tell it what happens, always; each call does nothing unless
// its lesson is waiting for just that.
class TutorialController : public Component {
public:
    static inline Ref<TutorialController> inst;

    static constexpr int LOOTBOX_STAGE_SIMPLE_SHIELD = 0;
    static constexpr int LOOTBOX_STAGE_ADVANCED_ROCKET = 1;

    // What a battle lesson is waiting for.
    enum class Lesson { NONE, DODGE, DRAG, PUNCH, BLOCK };

    void Bind(Fields& fields) override;

    // The battle lessons, which freeze the fight until the right button is pressed: TutorialBattle.cpp.

    Lesson lesson() const { return waitingFor; }
    bool ShieldsPlayer() const { return waitingFor == Lesson::DODGE || waitingFor == Lesson::BLOCK; }

    void EnsureBlockIsEquipped();
    bool IsTutorialRequired() const;
    bool IsTutorialBlockRequired() const;
    // As the controls come in: greys those that a due lesson is going to teach.
    void WithholdControls() const;
    void StartTutorial();
    void StartBlockTutorial();

    void CheckOnDodgePressed();
    void CheckOnPunchPrepared();
    void CheckOnPunchReleased();
    void CheckOnBlockPressed();

    // Each shows its hint at the first use of the weapon that no other hint is in the way of.
    void CheckChargeGunTutorial();
    void CheckSwordTutorial();
    // A fight's hints leave with it, and one that was yet to come never does.
    void OnFightOver();

    // The menu tutorials: TutorialMenus.cpp. A start returns whether it has started.

    bool InMenuTutorialActive() const;

    bool lootboxTutorialActive() const { return running.lootBox; }
    bool CheckStartLootBoxTutorial(int stageToStart);
    void CheckLootBoxMenuClicked();
    void CheckLootBoxMenuIsOpened();
    void CheckLootBoxButtonBuyClicked(bool equip);
    void CheckLootBoxHolderShown();
    void CheckEquipItemIsSelected();
    LootBoxType GetLootBoxTypeForStage() const;
    std::vector<Loot> GetLootBoxDesiredItem() const;

    bool iapTutorialActive() const { return running.shop; }
    bool CheckStartIAPTutorial();
    void CheckIAPMenuClicked();
    void CheckIAP_ComboOfferClicked();

    bool itemUpgradeTutorialActive() const { return running.upgrade; }
    bool CheckStartItemUpgradeTurorial();
    void OnInventoryShowUp();
    void OnEquipItemScreenShowUp();
    void OnClickUpgradeItemButton();

    bool mergeTutorialActive() const { return running.merge; }
    bool CheckStartMergeTurorial();
    void OnMergeSystemShowUp();
    void OnMergeableItemClicked();
    void OnMergeButtonClicked();
    void OnMergeComplete();
    bool FlaskBtn_CanClick() const;
    bool SprayBtn_CanClick() const { return !running.upgrade && !running.merge; }

    bool CheckStartPvpTutorial();
    void OnPvpTutorialComplete();

    // For development: nothing starts. Content can only set it with --dev.
    bool ignoreTutorials = false;

private:
    struct Hints {
        Ref<TutorialHint> dodge;
        Ref<TutorialHint> drag;
        Ref<TutorialHint> release;
        Ref<TutorialHint> block;
        Ref<TutorialHint> chargeGun;
        Ref<TutorialHint> sword;
        Ref<TutorialHint> energyShield;

        void Bind(Fields& fields);
    };

    struct MenuTutorials {
        bool lootBox = false;
        bool shop = false;
        bool upgrade = false;
        bool merge = false;
        bool pvp = false;
    };

    void OnCreate() override;

    void Teach(Lesson next, Routine steps);
    bool Pass(Lesson done);
    Routine TeachDodge();
    Routine TeachDrag();
    Routine TeachRelease();
    Routine TeachBlock();
    Routine Freeze(Ref<TutorialHint> hint);
    Routine FreeEnemy();
    Routine FollowBlockLesson();
    bool hintActive() const;
    void ShowHint(TutorialHint& hint, float time);
    Routine ShowWeaponHint(Ref<TutorialHint> hint);

    void PointAtTab(MM_Btn& tab);
    void OnTabReached();
    void PutHintAway();
    void FreeMenu();
    void FreeInventory();
    Routine PointAtComboOffer();
    Routine ReturnToMissions();

    Hints hints;
    Ref<Node> hintGroup;
    Ref<JHand> hand;
    Ref<ShopHint> shopHint;
    Ref<EquipItem> shieldItem;
    Ref<EquipItem> gunItem;
    // Catches the aim over the first lesson's enemy while its punch is taught, however far up the drag goes.
    Ref<Node> lessonTarget;

    Lesson waitingFor = Lesson::NONE;
    RoutineHandle lessonSteps;
    RoutineHandle hintSteps; // A hint that follows a lesson, or the stay of a weapon's hint.
    Ref<TutorialHint> lastHint;

    MenuTutorials running;
    bool buyButtonClicked = false; // The open button has been pointed at.
    Ref<EquipSlot> slotWithUpgradeableItem;
};

} // namespace game
