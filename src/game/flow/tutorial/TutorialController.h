#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/lessons/Lessons.h"

namespace game {

class EquipItem;
class EquipSlot;
class JHand;
class MM_Btn;
class ShopHint;
class TutorialHint;
struct Loot;

// Teaches the game. The fights and the menus tell it what happens, through the lessons' face that they
// know; the game's loop runs the rest.
class TutorialController : public Lessons {
public:
    static inline Ref<TutorialController> inst;

    void Bind(Fields& fields) override;

    // The battle lessons, which freeze the fight until the right button is pressed: TutorialBattle.cpp.

    void EnsureBlockIsEquipped();
    bool IsTutorialRequired() const;
    bool IsTutorialBlockRequired() const;
    // As the controls come in: greys those that a due lesson is going to teach.
    void WithholdControls() const;
    void StartTutorial();
    void StartBlockTutorial();

    void CheckOnDodgePressed() override;
    void CheckOnPunchPrepared() override;
    void CheckOnPunchReleased() override;
    void CheckOnBlockPressed() override;

    void CheckChargeGunTutorial() override;
    void CheckSwordTutorial() override;
    // A fight's hints leave with it, and one that was yet to come never does.
    void OnFightOver();

    // The menu tutorials: TutorialMenus.cpp.

    bool CheckStartLootBoxTutorial(int stageToStart) override;
    void CheckLootBoxMenuClicked() override;
    void CheckLootBoxMenuIsOpened() override;
    void CheckLootBoxButtonBuyClicked(bool equip) override;
    void CheckLootBoxHolderShown() override;
    void CheckEquipItemIsSelected() override;
    LootBoxType GetLootBoxTypeForStage() const override;
    std::vector<Loot> GetLootBoxDesiredItem() const override;

    bool CheckStartIAPTutorial() override;
    void CheckIAPMenuClicked() override;
    void CheckIAP_ComboOfferClicked() override;

    bool CheckStartItemUpgradeTurorial() override;
    void OnInventoryShowUp() override;
    void OnEquipItemScreenShowUp() override;
    void OnClickUpgradeItemButton() override;

    bool CheckStartMergeTurorial() override;
    void OnMergeSystemShowUp() override;
    void OnMergeableItemClicked() override;
    void OnMergeButtonClicked() override;
    void OnMergeComplete() override;

    bool CheckStartPvpTutorial() override;
    void OnPvpTutorialComplete() override;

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

    void OnCreate() override;

    void Teach(Lesson next, Routine steps);
    bool Pass(Lesson done);
    Routine TeachDodge();
    Routine TeachDrag();
    Routine TeachRelease();
    Routine TeachBlock();
    Routine Freeze(Ref<TutorialHint> hint);
    Routine FreeEnemy();
    void KeepAimOnEnemy(bool keep);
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
    // Catches the aim about the first lesson's enemy while its punch is taught.
    Ref<Node> lessonTarget;
    // Of pitch and yaw, either way: the first lesson's robot stays well in view at every width.
    Vec2 lessonAimRange{6, 6};

    RoutineHandle lessonSteps;
    RoutineHandle hintSteps; // A hint that follows a lesson, or the stay of a weapon's hint.
    Ref<TutorialHint> lastHint;

    bool buyButtonClicked = false; // The open button has been pointed at.
    Ref<EquipSlot> slotWithUpgradeableItem;
};

} // namespace game
