/*
 * Plays the planets map through scripted taps and waits, then compares the save, the markers and
 * the texts on screen. A test that needs a certain state writes it first, with SavePack for the
 * missions' levels or "set" for single keys, and lets the map settle before it looks. Several
 * tests restart the game midway, to tell what was really saved from what was only in memory.
 */
#include "MapFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/currency/EarnedMedalsEffect.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_levelLost.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

using PlanetsMapTest = MapFixture;

TEST_F(PlanetsMapTest, AMissionIsChosenFoughtPaidAndTickedOff) {
    Settle();
    EXPECT_EQ(OpenMissions(), 2);
    Play("tap mission0\n wait 0.1");
    // A mission of level 1 pays 95 coins and 9 points, the tenth rounded down. At that level there
    // is nothing to weaken, so the card has no such button.
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"lvl 1", "95", "9"}));
    EXPECT_FALSE(driver.Sees("weakenMission"));
    Play("tap closeCard\n wait 0.1");

    // Kept as a copy from before the fight, to compare with the enemy and the background that the
    // fight really uses.
    const MissionDescription mission = Mission(0);
    StartMission(0);
    EXPECT_EQ(EnemyController::inst->enemyCurr()->id(), mission.enemyID);
    EXPECT_EQ(BackgroundController::inst->currBackground().tupleID().id, mission.backgroundID);
    Win();
    EXPECT_EQ(Save::golda, 95);
    EXPECT_EQ(Save::planetPoints, 9);
    Settle();
    EXPECT_EQ(Marker(0).state(), MissionPointerState::MISSION_COMPLETE);
    EXPECT_FALSE(driver.Sees("mission0"));
    EXPECT_TRUE(driver.Sees("9"));
}

TEST_F(PlanetsMapTest, TheLastWinBringsANewPackWhichARestartKeeps) {
    SavePack({2});
    // This key holds the number of packs made. It starts at 1 here, so the pack that follows the
    // win must bring it to 2.
    Play("set m_7954c int 1");
    Settle();
    StartMission(0);
    Win();
    // The messages say that the area is cleared and that new enemies are found, and they must come
    // in this order.
    Play("until 区域已肃清！\n until 发现新敌人！");
    Settle();
    // An assertion that stops the test, since marker 2 is read next and exists as a mission only
    // in a pack of three.
    ASSERT_EQ(OpenMissions(), 3);

    // Place and record are copied out before the restart, so that they can be compared with what
    // is loaded after it.
    const Vec3 place = Marker(2).Owner().Position();
    const MissionRecord third = Mission(2);
    driver.Restart();
    Settle();
    EXPECT_LT(glm::distance(Marker(2).Owner().Position(), place), 1e-3f);
    EXPECT_EQ(third, Mission(2));
    EXPECT_EQ(Save::planetMissionsPacksCount, 2);
}

TEST_F(PlanetsMapTest, TheSixthPackIsOneBossWhoseAuraGoesWithIt) {
    Play("set m_7954c int 5");
    Settle();
    ASSERT_EQ(OpenMissions(), 1);
    EXPECT_TRUE(Mission(0).IsBoss());
    // Its id is nobody's in the roster, so the saved mission comes back as the boss.
    driver.Restart();
    Settle();
    ASSERT_EQ(OpenMissions(), 1);
    EXPECT_TRUE(Mission(0).IsBoss()) << "after a restart";
    Play("tap mission0\n wait 0.1");
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"500", "50"}));
    // The reference is used again after the fight, so marker 0 and its aura must outlive it: the
    // same marker then shows an ordinary mission.
    const ParticleSystem& aura = Marker(0).Owner().FindDescendant("bossAura")->Require<ParticleSystem>();
    EXPECT_TRUE(aura.IsPlaying());

    StartMission(0);
    Win();
    Settle();
    EXPECT_FALSE(Mission(0).IsBoss());
    EXPECT_FALSE(aura.IsPlaying());
}

TEST_F(PlanetsMapTest, ALostMissionStaysOpenAndCountsAnAttempt) {
    SavePack({5});
    Settle();
    StartMission(0);
    // The loss is forced by setting the state, not by fighting badly. The bot then clicks through
    // whatever follows until the map takes clicks again.
    GameManager::inst->SetGameState(GSt_levelLost::inst);
    tools::Bot(driver).PlayUntil([] { return PlanetsMenu::inst->CanClick(); });
    Settle();
    EXPECT_EQ(Mission(0).attempts, 1);
    EXPECT_EQ(Mission(0).missionLevel, 5);
    EXPECT_EQ(Save::planetPoints, 0);
}

TEST_F(PlanetsMapTest, FillingTheBarLeadsToTheMoonWhoseUnlockPaysBoxesAndKeepsThePoints) {
    SavePack({2, 3});
    // The first key is the points, as the 205 read back below shows. The moon must come to the
    // front by itself, as nothing is tapped before the check.
    Play("set s_id0114 int 205\n set m_79578 text 0.0.11\n wait 4");
    ASSERT_EQ(Front().planetType(), PlanetType::MOON);
    Play("tap unlockPlanet\n until 你的奖励:");
    Settle();
    // Unlocking needs the points but doesn't spend them.
    EXPECT_EQ(Save::planetPoints, 205);
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"205", "500"}));
    EXPECT_EQ(Mission(0).background().tupleID().planet, PlanetType::MOON);

    driver.Restart();
    driver.Wait(4);
    EXPECT_EQ(Front().planetType(), PlanetType::MOON);
    // A payment that wasn't recorded as made would be repeated by the restart and give 4.
    EXPECT_EQ(Save::GetLootBoxesOfTypeQuantity(LootBoxType::ADVANCED), 2) << "once only";
}

TEST_F(PlanetsMapTest, ArrowsAndSwipesTurnTheRingAndALockedPlanetIsNotRemembered) {
    SavePack({2});
    Settle();
    // Each move starts where the one before it ended, so the order matters. The ring runs Earth,
    // Moon, Alien 1, 2, 3 and round again: left from Earth gives Alien 3. A drag of 30 is too
    // short to turn it, and one of 120 turns it by one. The last move only brings the message that
    // the points are too few.
    const std::pair<const char*, PlanetType> moves[] = {
        {"tap leftArrow", PlanetType::ALIEN_3},
        {"press 400,800\n drag -30 0\n release", PlanetType::ALIEN_3},
        {"press 200,800\n drag 120 0\n release", PlanetType::ALIEN_2},
        {"press 400,800\n drag -120 0\n release", PlanetType::ALIEN_3},
        {"tap nextWorld", PlanetType::MOON},
        {"tap rightArrow", PlanetType::ALIEN_1},
        {"tap unlockPlanet\n until 积分不足以解锁", PlanetType::ALIEN_1},
    };
    for (const auto& [move, planet] : moves) {
        Play(move);
        driver.Wait(0.5f);
        EXPECT_EQ(Front().planetType(), planet) << move;
    }
    EXPECT_FALSE(Front().unlocked());
    // A locked planet is in front, yet the saved choice is still Earth, which was the start.
    EXPECT_EQ(Save::GetPlanetTypeSelected(), PlanetType::EARTH);
}

TEST_F(PlanetsMapTest, OwedBoxesArePaidSoonAfterOpening) {
    // No tap is needed: the script only waits for the reward message. Each key is set to 1, and
    // the two together bring two boxes of either type.
    Play("set m_7943_1 int 1\n set m_7943_3 int 1\n until 你的奖励:");
    EXPECT_EQ(Save::GetLootBoxesOfTypeQuantity(LootBoxType::ADVANCED), 2);
    EXPECT_EQ(Save::GetLootBoxesOfTypeQuantity(LootBoxType::ULTRA), 2);
}

TEST_F(PlanetsMapTest, ADamagedSaveGivesEarthAndAFreshPack) {
    SavePack({2, 3, 4});
    Play("set m_7939_0_1 text 1.23.x\n set m_7945 int 9\n set m_7953 int -2\n set m_79578 text 0.7.11");
    Settle();
    EXPECT_EQ(Front().planetType(), PlanetType::EARTH);
    // The three saved missions are dropped for a first pack of two, and the count of packs is 1 as
    // in a new game.
    EXPECT_EQ(OpenMissions(), 2);
    EXPECT_EQ(Save::planetMissionsPacksCount, 1);
}

TEST_F(PlanetsMapTest, TheBarCountsEveryPointOfABurstLargerThanThePool) {
    Settle();
    // The count starts at 7 and 250 points fly in. If only the particles that fit the pool were
    // counted, it would stop short of 257.
    EarnedMedalsEffect::inst->Play(7, 250, {}, PlanetsMenu::MedalsLanding());
    driver.Wait(3);
    EXPECT_TRUE(driver.Sees("257"));
}

TEST_F(PlanetsMapTest, TheMarkersOfAPackNeverOverlap) {
    Play("set m_7954c int 4");
    Settle();
    for (int pack = 0; pack < 150; ++pack) {
        Front().CreateNewMissionsPack();
        std::vector<Vec3> places;
        // Five is the largest pack. The loop ends at the first marker without an open mission, so
        // it relies on a pack filling the markers from 0 without a gap.
        for (int id = 0; id < 5 && Marker(id).HasOpenMission(); ++id) {
            const Vec3 place = Save::ReadVector3_byID(fmt::format("mptr_0_{}", id));
            // Centres must be two marker scales apart, less a small tolerance, so touching is
            // allowed. Each new place is compared with all the earlier ones, which covers every
            // pair.
            for (const Vec3& other : places) {
                ASSERT_GT(glm::distance(place, other), 2 * Marker(0).Owner().LocalScale().x - 0.01f);
            }
            places.push_back(place);
        }
    }
}

// Drawn frame by frame, as a player sees it. A marker pops up through every size of its pictures.
TEST_F(PlanetsMapTest, ScreensAndTheMarkersOfANewPackComeUpWithNoPictureLeftToMake) {
    SavePack({1, 2, 3});
    Settle();
    int made = 0;
    Window& window = driver.App().OpenWindow(Window::Kind::OFFSCREEN);
    // The wait comes before the reading, so that the frame's work is in the figure that is added
    // up.
    driver.ObserveFrames([&](auto) {
        driver.App().Draw();
        window.WaitUntilDrawn();
        made += driver.App().GetRenderer().Stats().picturesMade;
    });
    driver.WaitUntil([] { return !Renderer::IsWarmingUp(); }, "the warm-up", 30);

    // Pictures made during the warm-up are expected, so the count starts afresh after it.
    made = 0;
    Play("tap tabInventory\n wait 1.5");
    // The pack is made while another tab is shown, so its markers first appear with the switch
    // back.
    Front().CreateNewMissionsPack();
    Play("wait 0.5\n tap tabMissions\n wait 1.5");
    // The observer refers to locals of this test and must be gone before they are.
    driver.ObserveFrames(nullptr);
    EXPECT_EQ(made, 0);
}

class MapLayoutTest : public MapFixture, public testing::WithParamInterface<int> {
protected:
    // GetParam is static, so it can be called here although the base that offers it is constructed
    // after MapFixture.
    MapLayoutTest() : MapFixture({.screenSize = Vec2(GetParam(), 1080)}) {}
};

TEST_P(MapLayoutTest, EveryTextFits) {
    // A level of three digits makes the texts wide.
    SavePack({123, 2});
    Settle();
    // The steps build on each other: the bare map, then the card over it, then the patrol after
    // twelve hours of earning.
    for (const char* step : {"wait 0", "tap mission0", "tap closeCard\n wait 1\n clock +12h\n tap patrol"}) {
        Play(step);
        driver.Wait(1);
        EXPECT_THAT(driver.Misfits(), IsEmpty()) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, MapLayoutTest, testing::Values(486, 540, 810));

} // namespace

} // namespace game
