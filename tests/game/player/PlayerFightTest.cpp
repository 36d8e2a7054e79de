/*
 * Follows the player through a quiet fight and checks the timing of punches, aiming, dodges,
 * blocks, knock-outs and repairs. Items are worn by writing them into the save and restarting
 * before the fight begins. Hits on the player are dealt directly, so the moment of impact is
 * exact. Where several moments matter, Mark sets a start and WaitTill goes on to a time counted
 * from it, usually once just before and once just after the expected change.
 */
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "game/battle/QuietFightTest.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/player/robot/UpgradeFX.h"

namespace game {
namespace {

constexpr int KNUCKLES = 0;
constexpr int ENERGY_SHIELD = 9;
constexpr int DEFAULT_SHIELD = 12;
constexpr int TOP_ARMOUR = 13;

class PlayerFightTest : public QuietFightTest {
protected:
    static PlayerController& Player() { return *PlayerController::inst; }
    static float EnemyHealth() { return EnemyController::inst->getHealthPercent(); }
    // Read as a tween rotation, so that turning left or right can be compared as plain signed
    // degrees.
    static Vec3 Aim() { return Tween::GetRotation(At("aimRig")); }
    static std::string_view Pose() { return At("playerRobot").Require<Animator>().StateName(); }
    // The density is in dots per inch and an inch is 2.54 cm: at a density of 254 one centimetre
    // is 100 pixels.
    static float Centimetres(float length) { return length * Screen::Density() / 2.54f; }

    static void Hit(float damage, DamageType kind = DamageType::SIMPLE) {
        Player().DealDamage(damage, damage / 5, kind);
    }

    void BeginFightWearing(int item, EquipSlotType slot) {
        // The restart is what makes the game read the values just written, so it has to come
        // before the fight starts.
        Play(
            fmt::format("set s_id085_{0} int 1\n set s_id016_{0} int 2147483647\n"
                        "set s_id015_{1} int {0}\n set s_id0155_{1} int 0\n restart\n wait 0.5",
                        item, static_cast<int>(slot)));
        BeginFight();
    }

    // Lets time pass until that long after the last Mark.
    void Mark() { mark = Time::Now(); }
    // Waits for the remainder alone, so time used up by taps in between does not add to the total.
    // The times given after one Mark must therefore rise.
    void WaitTill(float seconds) { driver.Wait(static_cast<float>(mark + seconds - Time::Now())); }

private:
    double mark = 0;
};

TEST_F(PlayerFightTest, ATapWindsUpLungesHitsAndReloads) {
    BeginFight();
    Mark();
    driver.Tap("attackRight");
    WaitTill(0.66f);
    EXPECT_TRUE(Player().attackIsPreparing());
    // The wind-up ends after roughly 0.7 seconds, but the blow lands only once the lunge has
    // carried the view forward, between 0.78 and 0.88.
    WaitTill(0.78f);
    EXPECT_EQ(EnemyHealth(), 1);

    WaitTill(0.88f);
    EXPECT_TRUE(driver.Sees("-25"));
    EXPECT_NEAR(At("aimRig", "slider").LocalPosition().z, 2, 0.1f);

    WaitTill(1.65f);
    EXPECT_FALSE(Player().handRightAvailable());
    WaitTill(1.8f);
    EXPECT_TRUE(Player().handRightAvailable());
    EXPECT_EQ(At("aimRig", "slider").LocalPosition().z, 0);
    EXPECT_EQ(Pose(), "idle");
}

// Each release is followed by the end of a second's performance, and the first to come ends it.
TEST_F(PlayerFightTest, AnAttackIsPerformedUntilASecondAfterAnyRelease) {
    BeginFightWearing(KNUCKLES, EquipSlotType::HAND_L);
    // With a wind-up of about 0.7 seconds the punches are released near 0.7, 1.4 and 2.3. The
    // third is still being performed at 2.3, but the second one's end, due a second after its
    // release, comes before 2.47 and ends it too.
    Mark();
    driver.Tap("attackLeft");
    WaitTill(0.72f);
    driver.Tap("attackRight");
    WaitTill(1.55f);
    driver.Tap("attackLeft");
    WaitTill(2.3f);
    EXPECT_TRUE(Player().attackIsPerforming());
    WaitTill(2.47f);
    EXPECT_FALSE(Player().attackIsPerforming()) << "the second punch's second is over";
}

TEST_F(PlayerFightTest, OnlyAHeldAttackButtonAimsAndAPunchAimedAsideMisses) {
    BeginFight();
    Play("press 100,800\n drag 150 0");
    EXPECT_EQ(Aim().y, 0);

    Play("release\n press attackRight\n wait 1");
    EXPECT_TRUE(EnemyController::inst->hasHighlightedModules());
    driver.Drag({Centimetres(1), Centimetres(1)});
    // One centimetre turns the aim by 12 degrees; dragging up lowers x from its resting value of
    // 3.
    EXPECT_NEAR(Aim().x, 3 - 12, 0.5f);
    EXPECT_NEAR(Aim().y, 12, 0.5f);
    driver.Drag({Centimetres(2), 0});
    // Three centimetres in all would make 36 degrees, but the aim stops at 25.
    EXPECT_FLOAT_EQ(Aim().y, 25);
    EXPECT_FALSE(EnemyController::inst->hasHighlightedModules());

    Play("release\n wait 1.4");
    EXPECT_EQ(EnemyHealth(), 1);
    EXPECT_NEAR(Aim().y, 0, 0.01f);
}

TEST_F(PlayerFightTest, AHitCancelsTheWindUpAtNoCostButAGrazeDoesNot) {
    BeginFight();
    driver.Press("attackRight");
    Hit(0.1f, DamageType::DONT_ANIMATE);
    EXPECT_TRUE(Player().attackIsPreparing());

    Hit(0.1f);
    EXPECT_FALSE(Player().commonAvailable());
    Play("release\n wait 0.3");
    // Ready again after 0.3 seconds, much sooner than after a real punch, because the cancelled
    // one needs no reload. The release must not set it off either.
    EXPECT_TRUE(Player().handRightAvailable());
    driver.Wait(1);
    EXPECT_EQ(EnemyHealth(), 1);
    EXPECT_EQ(Pose(), "idle");
}

TEST_F(PlayerFightTest, ADodgeIsImmuneUntilHalfwayBack) {
    BeginFight();
    Mark();
    driver.Tap("dodgeLeft");
    WaitTill(0.42f);
    EXPECT_NEAR(Player().Owner().Position().x, -2.5f, 0.05f);

    WaitTill(0.62f);
    // Still immune at 0.62, so this hit is lost while the unavoidable one lands; by 0.72 the
    // immunity is over. That leaves 1 - 0.125 - 0.25 = 0.625.
    Hit(0.5f);
    Hit(0.125f, DamageType::UNAVOIDABLE_PROJECTILE);
    WaitTill(0.72f);
    Hit(0.25f);
    EXPECT_EQ(Player().health(), 0.625f);

    WaitTill(1);
    EXPECT_EQ(Player().Owner().Position(), Vec3(0));
    WaitTill(2.15f);
    // Each side recharges on its own: the right dodge is ready while the left one still waits.
    EXPECT_FALSE(Player().dodgeLeftAvailable());
    EXPECT_TRUE(Player().dodgeRightAvailable());
    WaitTill(2.25f);
    EXPECT_TRUE(Player().dodgeLeftAvailable());
}

TEST_F(PlayerFightTest, ABlockJustInTimeStunsAndShortensTheHold) {
    BeginFightWearing(ENERGY_SHIELD, EquipSlotType::SHIELD);
    // The tap lets go at once, yet the block is still up a quarter of a second later and catches
    // the hit in time.
    Play("tap block\n wait 0.25");
    Hit(0.2f);
    EXPECT_TRUE(EnemyController::inst->enemyCurr()->IsStunned());
    EXPECT_EQ(Player().health(), 1);

    driver.Wait(0.6f);
    EXPECT_TRUE(Player().blocking());
    driver.Wait(0.15f);
    EXPECT_FALSE(Player().blocking());
}

TEST_F(PlayerFightTest, AHitThatEmptiesTheEnergyShieldEndsTheBlockUntilItHasRecharged) {
    BeginFightWearing(ENERGY_SHIELD, EquipSlotType::SHIELD);
    Play("press block\n wait 0.5");
    // Hits with exactly the energy that is left, which must be enough to end the block.
    Hit(Player().getShieldEnergy());
    Play("release\n wait 1");
    EXPECT_FALSE(Player().blocking());
    EXPECT_EQ(Pose(), "idle");
    // Called directly instead of through the button, so the refusal has to come from the player's
    // own check.
    Player().StartBlocking();
    EXPECT_FALSE(Player().blocking());

    Play("wait 6\n press block");
    EXPECT_TRUE(Player().blocking());
}

TEST_F(PlayerFightTest, ALateBlockHoldsASimpleHitAndBreaksUnderAHardOne) {
    BeginFightWearing(DEFAULT_SHIELD, EquipSlotType::SHIELD);
    Play("press block\n wait 0.5");
    Hit(0.3f);
    EXPECT_FALSE(EnemyController::inst->enemyCurr()->IsStunned());
    EXPECT_TRUE(Player().blocking());
    // The hit of 0.3 is reduced by the shield's defense, and what is left comes off a health of 1.
    EXPECT_NEAR(Player().health(), 0.7f + Player().getShieldDefense(), 1e-5f);

    Hit(0.3f, DamageType::HARD);
    EXPECT_FALSE(Player().blocking());
    Play("release\n wait 3.8");
    // A broken block takes about four seconds to return: refused after 3.8, allowed after 4.1.
    EXPECT_FALSE(Player().blockAvailable());
    driver.Wait(0.3f);
    EXPECT_TRUE(Player().blockAvailable());
}

TEST_F(PlayerFightTest, AKnockOutDropsTheViewAndAReviveRestoresHealthOnly) {
    BeginFightWearing(TOP_ARMOUR, EquipSlotType::ARMOUR_TOP);
    // A hit without damage still starts a stagger. The knock-out follows while it runs, and its
    // end must not give control back to the beaten player.
    Hit(0);
    EXPECT_EQ(Player().getHealthPercent(), 1);
    Hit(9);
    driver.Wait(1.9f);
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_LOST);
    EXPECT_NEAR(At("aimRig").Position().y, 1.175f, 0.001f);
    EXPECT_FALSE(Player().commonAvailable()) << "the first hit's stagger ended after the knock-out";

    PlayerPrefsController::AddCores(10, true, false);
    Play("wait 1.5\n tap coresButton\n wait 2.6");
    EXPECT_EQ(Player().getHealthPercent(), 1);
    // The deadly hit has also used up the armour, and the revive leaves it that way.
    EXPECT_EQ(Player().GetArmorPercent(false), 0);
    EXPECT_NEAR(At("aimRig").Position().y, 3.5f, 0.001f);
    driver.Tap("attackRight");
    EXPECT_EQ(Pose(), "RIGHT Punch Prepare");
}

TEST_F(PlayerFightTest, ALostFightLeavesAWholeButDamagedRobotUntilItIsRepaired) {
    BeginFight();
    // During the fight the body is hidden from the player's view; after the defeat the whole robot
    // has to be visible again.
    EXPECT_FALSE(At("playerRobot", "hips/chest/body").IsActive());
    Hit(9);
    Play("until 继续\n wait 1\n tap 继续\n until 修理\n wait 1.2");

    const Material& paint = At("playerRobot").Require<Material>();
    EXPECT_TRUE(At("brokenFace").IsActive());
    EXPECT_TRUE(IsNear(At("playerRobot", "hips/legs").WorldScale(), Vec3(1)));
    EXPECT_EQ(Pose(), "stand");
    // The damaged robot is painted dark; the repair must set the same material back to full
    // brightness.
    EXPECT_LT(paint.GetColor().r, 0.5f);

    driver.Tap("修理");
    EXPECT_FALSE(At("brokenFace").IsActive());
    EXPECT_EQ(paint.GetColor().r, 1);
    EXPECT_EQ(Preferences::GetInt("plr_03314"), 0);
}

TEST_F(PlayerFightTest, ANewItemsFlourishPlaysAtItsHandOrOverTheBody) {
    using enum EquipSlotType;
    ParticleSystem& hand = At("handFX").Require<ParticleSystem>();
    ParticleSystem& body = At("repairFX").Require<ParticleSystem>();
    const std::tuple<EquipSlotType, Vec3, bool> cases[] = {
        {HAND_R, {1.4f, 1.9f, 0.9f}, false},
        {HAND_L, {-1.4f, 1.9f, 0.9f}, false},
        {SHIELD, {}, true},
        {ARMOUR_TOP, {}, true},
        {ARMOUR_BOTTOM, {}, true},
    };
    for (const auto& [slot, at, overBody] : cases) {
        SCOPED_TRACE(EnumName(slot));
        // Lets the previous effect die out first, or it would still count as alive in the next
        // case.
        driver.Wait(2);
        UpgradeFX::inst->Play(slot, false);
        driver.Step();
        EXPECT_EQ(hand.IsAlive(), !overBody);
        EXPECT_EQ(body.IsAlive(), overBody);
        if (!overBody) {
            // The place is checked for the hands alone, where the left one mirrors the right in x.
            EXPECT_EQ(hand.Owner().LocalPosition(), at);
            EXPECT_EQ(hand.Owner().LocalScale(), Vec3(2.25f));
        }
    }
}

} // namespace
} // namespace game
