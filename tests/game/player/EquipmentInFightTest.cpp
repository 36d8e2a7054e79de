/*
 * Plays real fights with equipment put on beforehand and checks what weapons, shields and armour
 * do over time. An item is either written into the save as worn or looted and put on through the
 * inventory; Fight then opens a battle and stops the enemy from acting, so that damage to the
 * player comes from Hit alone. The tests hold, drag and release the attack and block buttons and
 * read the enemy's lost health. The waits sit just before and just after the moment something
 * should happen, so a changed animation or reload time shows up here. Two parameterized suites
 * repeat the basic check for the listed weapons and guards.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/PlayerRobotParent.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/shields/PoweredShield.h"
#include "game/player/weapons/guns/WeaponMinigun.h"
#include "game/ui/effects/EnergyShieldPart.h"
#include "support/GameTest.h"
#include "support/Outfitting.h"

namespace game {
namespace {

using Slot = EquipSlotType;

// Against a robot that stands still.
class EquipmentTest : public GameTest {
protected:
    static PlayerController& Player() { return *PlayerController::inst; }
    static EnemyController& Enemies() { return *EnemyController::inst; }

    template <class Equipment>
    static Equipment& Worn(Slot slot) {
        // The slot must be filled before this is called, since the result is dereferenced;
        // equipment of another type makes the cast throw std::bad_cast.
        return dynamic_cast<Equipment&>(*EquipSlotsController::inst->Slot(slot).itemAbstractEquipment());
    }

    // Past the lessons.
    EquipmentTest() { Play("set s_id008 int 5"); }

    // Through the inventory, as a player does it. A weapon goes into the right hand.
    EquipItem& LootAndWear(int baseID) {
        Play("set s_id02t int 2\nset s_id02iap int 1\nwait 1");
        EquipItem& item = LootItem(baseID);
        Play("tap tabInventory\nwait 0.5\ntap cards/" + item.Owner().Name() + "\nwait 0.3");
        // A one-handed weapon is given its hand by the button that is tapped, whereas two-handed
        // weapons and guards have a single wear button.
        driver.Tap(item.IsWeapon() && !item.IsTwoHanded() ? "wearRight/equip" : "wearSingle/equip");
        Play("tap tabMissions\nwait 1");
        return item;
    }

    void Fight() {
        Play("fight 0");
        AwaitState(GameStateType::ACTIVE);
        // Comes after the wait for ACTIVE and before the pause, so the enemy has no time to strike
        // first.
        Enemies().SetBehaviourAllowed(false);
        driver.Wait(0.5f);
    }

    // As the player reads it.
    static float DamageDealt() {
        // Turns the lost share of health into points: with a total of 1 and a quarter of it gone
        // this gives 25.
        return (1 - Enemies().getHealthPercent()) * Enemies().getHealthTotal() * 100;
    }

    void Hold(std::string_view button, float seconds) {
        driver.Press(button);
        driver.Wait(seconds);
        driver.Release();
    }

    static void Hit(float damage) { Player().DealDamage(damage, 0, DamageType::SIMPLE); }
};

TEST_F(EquipmentTest, AnAttackHeldAtTheVictoryIsCalledOff) {
    SaveWorn(item::SWORD, Slot::HAND_R);
    Fight();
    Play("press attackRight\n drag -120 0");
    // Without a turned robot here, the zero angles at the end would prove nothing about the attack
    // being called off.
    ASSERT_NE(PlayerRobotParent::inst->Owner().LocalAngles(), Vec3(0));
    Enemies().DealDamage(100, false, -1);
    driver.Wait(2);
    EXPECT_FALSE(Player().actionPreparing());
    EXPECT_EQ(PlayerRobotParent::inst->Owner().LocalAngles(), Vec3(0));
}

TEST_F(EquipmentTest, TheMinigunFiresAgainRightAfterABurst) {
    SaveWorn(item::MINIGUN, Slot::HAND_L);
    Fight();
    Hold("attackLeft", 1.25f);
    const float firstBurst = DamageDealt();
    driver.Wait(0.05f);
    Hold("attackLeft", 1.4f);
    // At 5 points a round, more than 20 points means that at least five rounds of the second burst
    // hit, which a leftover delay from the first one would prevent.
    EXPECT_GT(DamageDealt(), firstBurst + 20);
}

class EachWeaponTest : public EquipmentTest, public testing::WithParamInterface<int> {};

TEST_P(EachWeaponTest, HurtsInTheVeryNextFightAndIsStillWornAfterARestart) {
    const EquipItem& weapon = LootAndWear(GetParam());
    Fight();
    driver.Tap("attackRight");
    driver.Wait(0.6f);
    // The blow lands between 0.6 and 1.05 seconds after the tap.
    EXPECT_EQ(DamageDealt(), 0);
    driver.Wait(0.45f);
    EXPECT_GE(DamageDealt(), weapon.GetSpecValue(0) - 0.01f);
    driver.WaitUntil([] { return Player().handRightAvailable(); }, "the reload", 4);

    driver.Restart();
    driver.Step(2);
    const auto& worn = Worn<AbstractWeapon>(Slot::HAND_R);
    // Compared with the parameter, because the weapon reference belongs to the run before the
    // restart.
    EXPECT_EQ(worn.equipItem->GetUniqueID(), GetParam());
    EXPECT_TRUE(worn.Owner().IsActive());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachWeaponTest, testing::ValuesIn(item::WEAPONS));

class EachGuardTest : public EquipmentTest, public testing::WithParamInterface<int> {};

TEST_P(EachGuardTest, SoftensAHitInTheVeryNextFight) {
    const EquipItem& guard = LootAndWear(GetParam());
    Fight();
    const bool isShield = guard.Kind() == EquipType::SHIELD;
    if (isShield) {
        driver.Press("block");
        // Half a second lets the moment for a perfect block pass, so the shield gives its plain
        // defense and the enemy is not stunned, as checked below.
        driver.Wait(0.5f);
    }
    Hit(0.3f);
    // Undamaged armour spares 1.5 times its defense. The values are in points, so a defense of 10
    // takes 0.15 off the hit of 0.3.
    const float spared = isShield ? guard.GetSpecValue(0) : 1.5f * guard.GetSpecValue(1);
    EXPECT_NEAR(Player().healthMax() - Player().health(), 0.3f - spared / 100, 1e-4);
    EXPECT_FALSE(Enemies().enemyCurr()->IsStunned());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachGuardTest, testing::ValuesIn(item::GUARDS));

TEST_F(EquipmentTest, APlainShieldThatIsTakenOffIsGone) {
    SaveWorn(item::PLAIN_SHIELD, Slot::SHIELD);
    driver.Step(2);
    // The save has the shield on and the start has already equipped it, so taking it off has to
    // undo both before the fight begins.
    EquipSlotsController::inst->DeselectThisItemFromAllSlots(*Worn<Equip_Shield>(Slot::SHIELD).equipItem,
                                                             true);
    Fight();
    EXPECT_FALSE(driver.Sees("block"));
    EXPECT_FALSE(Player().shieldSelected());
}

TEST_F(EquipmentTest, ARocketTestsTheAimWhenItArrives) {
    SaveWorn(item::ROCKET_LAUNCHER, Slot::HAND_L);
    Fight();
    Hold("attackLeft", 0.8f);
    driver.Wait(0.15f);
    EXPECT_EQ(DamageDealt(), 0);
    driver.Wait(0.1f);
    EXPECT_NEAR(DamageDealt(), 40, 0.01);

    driver.Wait(2);
    driver.Press("attackLeft");
    // The same shot as before, but with the aim pulled away; the total staying at 40 shows that
    // the second rocket missed.
    driver.Drag({0, 400});
    driver.Wait(0.8f);
    driver.Release();
    driver.Wait(1);
    EXPECT_NEAR(DamageDealt(), 40, 0.01);
}

TEST_F(EquipmentTest, PlasmaChargesWhileHeldAndAHitCancelsItForFree) {
    SaveWorn(item::PLASMA_GUN, Slot::HAND_L);
    Fight();
    driver.Press("attackLeft");
    driver.Wait(2);
    // The hand bone is shrunk to nothing while the gun is charging and must come back to full size
    // after the cancelled shot.
    EXPECT_EQ(Player().playerRobot()->GetHandBoneScale(false), Vec3(0));
    Hit(0.1f);
    driver.Release();
    driver.Wait(0.6f);
    EXPECT_EQ(Player().playerRobot()->GetHandBoneScale(false), Vec3(1));
    EXPECT_EQ(DamageDealt(), 0);

    // Fires at once after the cancelled charge: had that cost a reload, this tap would be lost.
    driver.Tap("attackLeft");
    driver.Wait(3.3f);
    EXPECT_NEAR(DamageDealt(), 28, 0.01);
    Hold("attackLeft", 3.3f);
    driver.Wait(0.3f);
    // The damage adds up over both shots: 28 from the tap and 85 from the full charge.
    EXPECT_NEAR(DamageDealt(), 28 + 85, 0.01);
}

TEST_F(EquipmentTest, TheMinigunKeepsItsRoundsOnReleaseAndReloadsOnlyWhenEmpty) {
    SaveWorn(item::MINIGUN, Slot::HAND_L);
    Fight();
    const auto& minigun = Worn<WeaponMinigun>(Slot::HAND_L);
    driver.Tap("attackLeft");
    driver.Wait(6);
    // Six seconds is far longer than a reload takes, so the count still being 8 shows that a
    // partly used magazine is not refilled.
    EXPECT_EQ(minigun.RoundsLeft(), 14 - 6) << "a tap fires for half a second";
    EXPECT_NEAR(DamageDealt(), 6 * 5, 0.01);

    Hold("attackLeft", 2);
    EXPECT_EQ(minigun.RoundsLeft(), 0);
    // The reload blocks this one button and leaves the player free to do other things.
    EXPECT_TRUE(Player().commonAvailable());
    EXPECT_FALSE(Scene::Find("attackLeft")->Require<ControlButton>().IsReady());
    driver.Wait(3.2f);
    EXPECT_EQ(minigun.RoundsLeft(), 14);

    Hold("attackLeft", 1.4f);
    driver.Wait(0.5f);
    EXPECT_EQ(minigun.RoundsLeft(), 14 - 9) << "the last release must not cut this burst";
}

TEST_F(EquipmentTest, ABurstEndsWithTheFightAndTheNextFightStartsLoaded) {
    SaveWorn(item::MINIGUN, Slot::HAND_L);
    Fight();
    const auto& minigun = Worn<WeaponMinigun>(Slot::HAND_L);
    driver.Press("attackLeft");
    driver.Wait(0.9f);
    Hit(5);
    // Read right after the knock-out, while the button is still down; neither the release nor the
    // next two seconds may use up another round.
    const int left = minigun.RoundsLeft();
    driver.Release();
    driver.Wait(2);
    EXPECT_EQ(minigun.RoundsLeft(), left);

    driver.Until("buttonRepair/button", 30);
    driver.Wait(1);
    driver.Tap("buttonRepair/button");
    driver.Wait(2);
    Fight();
    Hold("attackLeft", 2.2f);
    // All 14 rounds at 5 points each, although the last fight ended with a partly used magazine.
    EXPECT_NEAR(DamageDealt(), 14 * 5, 0.01);
}

TEST_F(EquipmentTest, TheBigSwordHasOneButtonAndADragRollsItsCut) {
    SaveWorn(item::BIG_SWORD, Slot::HAND_R);
    Fight();
    EXPECT_FALSE(driver.Sees("attackLeft"));
    driver.Press("attackRight");
    driver.Drag({260, 0});
    driver.Wait(0.5f);
    // The roll may go to either side, hence the absolute value.
    EXPECT_NEAR(std::abs(SignedAngle(PlayerRobotParent::inst->Owner().LocalAngles().z)), 90, 0.01);
    driver.Release();
    driver.Wait(3);
    EXPECT_NEAR(SignedAngle(PlayerRobotParent::inst->Owner().LocalAngles().z), 0, 0.01);
}

TEST_F(EquipmentTest, ABubbleShattersCoolsDownAndBlocksAgainAtHalf) {
    SaveWorn(item::ENERGY_SHIELD, Slot::SHIELD);
    Fight();
    const auto& shield = Worn<PoweredShield>(Slot::SHIELD);
    const ControlButton& button = Scene::Find("block")->Require<ControlButton>();
    driver.Press("block");
    driver.Wait(0.2f);
    Hit(0.2f);
    EXPECT_TRUE(Enemies().enemyCurr()->IsStunned());
    EXPECT_EQ(Player().getHealthPercent(), 1);
    // A hit blocked in time costs energy instead of health, and the time spent holding the block
    // is also paid from it.
    EXPECT_NEAR(shield.EnergyShare(), 0.56f, 0.01);

    driver.Wait(0.5f);
    Hit(0.3f);
    EXPECT_FALSE(Player().blocking());
    Node& fragments = *shield.Owner().Find("fragments");
    EXPECT_TRUE(fragments.IsActive());
    driver.Release();
    driver.Wait(1.1f);
    // Gone with the shards, which stay out of sight and out of the physics until the next shatter.
    EXPECT_FALSE(fragments.IsActive());
    for (const EnergyShieldPart* part :
         fragments.GetAllInChildren<EnergyShieldPart>(Search::INCLUDE_INACTIVE)) {
        EXPECT_FALSE(part->Owner().Require<MeshRenderer>().IsEnabled());
        EXPECT_TRUE(part->Owner().Require<RigidBody>().IsKinematic());
    }
    driver.Wait(1.8f);
    // About 2.9 seconds after the shatter the energy has not begun to return. The button is still
    // refused at 6.3 seconds and takes the press at 6.7.
    EXPECT_EQ(shield.EnergyShare(), 0);
    driver.Wait(3.4f);
    EXPECT_FALSE(button.IsReady());
    driver.Wait(0.4f);

    // Held until it runs dry, it lets go by itself, whole, and refills at once.
    driver.Press("block");
    driver.Wait(2);
    EXPECT_TRUE(Player().blocking());
    driver.Wait(1);
    EXPECT_FALSE(Player().blocking());
    EXPECT_FALSE(shield.Owner().Find("fragments")->IsActive());
    EXPECT_GT(shield.EnergyShare(), 0);
}

TEST(PoweredShieldTest, TimingAndTheKindOfHitScaleTheDefense) {
    using enum DamageType;
    // A simple hit blocked in time loses 2.5 times the defense, 0.5 - 0.25, and a hard one just
    // the defense itself, 0.5 - 0.1. Late blocks take off 1, 0.8 or 0.9 times the defense,
    // depending on the kind.
    const std::tuple<DamageType, float, float> cases[] = {
        {SIMPLE, 0.25f, 0.4f}, {HARD, 0.4f, 0.42f}, {PROJECTILE, 0.4f, 0.42f}, {ENEMY_PLAYER, 0.35f, 0.41f}};
    for (const auto& [kind, perfect, late] : cases) {
        EXPECT_FLOAT_EQ(PoweredShield::ReduceDamage(0.5f, 0.1f, true, kind), perfect);
        EXPECT_FLOAT_EQ(PoweredShield::ReduceDamage(0.5f, 0.1f, false, kind), late);
    }
    // A remainder as small as 0.005 is dropped, so such a hit does no harm.
    EXPECT_EQ(PoweredShield::ReduceDamage(0.105f, 0.1f, false, SIMPLE), 0);
}

} // namespace
} // namespace game
